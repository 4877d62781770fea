/*
 * Connects the gates of the beginner dungeons' menu to the windows passed to the constructor, or
 * to an alert for the dungeons that are only announced. The gold gate also checks the arrow level,
 * while the road gate opens its window at once and leaves the checks to it. The click handlers
 * keep references to both windows, so these must live as long as the menu can be clicked.
 */
#include "modes/dungeons/beginner/menu.h"

#include <fmt/core.h>

#include "ads/rewarded_videos.h"
#include "core/scenes.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "modes/dungeons/beginner/gold_rules.h"
#include "modes/dungeons/beginner/screen.h"
#include "modes/dungeons/menu_exit.h"
#include "services/analytics.h"

namespace beginner {
namespace {

constexpr int least_arrow_level = 100;

}  // namespace

dungen2_menu_con::dungen2_menu_con(engine::Widget root, GoldWindow& gold, RoadWindow& road) : Controller(root) {
    on_click("bt_dun(0)", [this, &gold] { open_gold_dungeon(gold); });
    on_click("bt_dun(1)", &dungen2_menu_con::system_alert_open, "보석 던전은 곧 업데이트 예정입니다!");
    on_click("bt_dun(2)", [&road] { road.open(); });
    on_click("bt_dun(3)", &dungen2_menu_con::system_alert_open, "정신과 시간의 방은 곧 업데이트 예정입니다!");
    on_click("bt_win_close(4)", dungeons::leave_menu);
    core::bt_open_close(win_sys_alert, {}, widget("system_alert_close"));
    core::bt_open_close(widget("win_dun2_dia"), {}, widget("bt_win_close(1)"));
    core::bt_open_close(widget("win_dun4_time"), {}, widget("bt_win_close(3)"));
}

void dungen2_menu_con::start() {
    services::analytics().send_event("dungen2_menu_scene", "dungen2_menu_scene_start() call");
    ads::admob_video::Instance->reset_counts();
    keys::now_scene_num.set(core::scenes::beginner_dungeon_menu);
}

void dungen2_menu_con::open_gold_dungeon(GoldWindow& gold) {
    // Comes before the level check because `gold.open()` reads this key to choose its ticket
    // panel.
    gold_package.init();
    // Level 100 is let in; level 99 gets the alert, which names the same constant.
    if (keys::allow_Lv.get() >= least_arrow_level) return gold.open();
    system_alert_open(fmt::format(
        "골드 던전은 화살 레벨 {}부터\n입장 가능합니다.\n\n일반 모드에서 화살 레벨을 올려보세요!", least_arrow_level));
}

void dungen2_menu_con::system_alert_open(std::string_view text) {
    core::refuse(widget("txt_sys_alert"), text);
    win_sys_alert.show();
}

}  // namespace beginner
