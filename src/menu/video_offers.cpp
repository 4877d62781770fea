#include "menu/video_offers.h"

#include <fmt/core.h>

#include "core/sound_manager.h"
#include "engine/clock.h"
#include "menu/window_buttons.h"
#include "player/keys.h"

namespace menu {
namespace {

constexpr int first_video_cap = 25;
constexpr int second_video_cap = 10;
constexpr int cool_down_seconds = 300;
constexpr int gold_dungeon_placement = 1;

std::string cool_down_text() {
    const auto showDate = base::DateTime::parse(keys::rwd_dia2_showTime.get());
    const std::int64_t left = showDate ? cool_down_seconds - (engine::now() - *showDate) : -1;
    if (left < 0 || keys::orvid_cntShow2.get() >= second_video_cap) return "(05:00)";
    return fmt::format("({}:{:02})", left / 60, left % 60);
}

}  // namespace

void chk_free_rwd_cnt::awake() {
    const auto count = [this](std::string_view name, engine::Key<int> views, int cap) {
        watch(views, [=, label = widget(name)] { label.set_text(fmt::format("({}/{})", views.get(), cap)); });
    };
    count("txt_cnt_freedia1", keys::orvid_cntShow, first_video_cap);
    count("txt_cnt_freedia2", keys::orvid_cntShow2, second_video_cap);
    watch(cool_down_text, [label = widget("txt_remaing_freedia1")] { label.set_text(cool_down_text()); });
}

bt_show_passive::bt_show_passive(engine::Widget root) : Controller(root) {
    bt_passive.publish(*this);
    for (int bonus = 1; bonus <= 3; ++bonus) {
        on_click(fmt::format("openWin1({})", bonus), [this, bonus] {
            core::play_button_sound();
            dun_cho1_showvideo_list(bonus);
        });
    }
    on_click("bt_Ok", [this] { ShowVideo(gold_dungeon_placement); });
    closes(widget("closeWin1"), win_alert_message1);
    closes(widget("closeWin2"), win_alert_message);
}

void bt_show_passive::openWin2() const {
    core::play_button_sound();
    win_alert_message.show();
}

}  // namespace menu
