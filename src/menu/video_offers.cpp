/*
 * Keeps the labels beside the rewarded videos up to date and passes the dungeon's bonus buttons on
 * to the video player. Counts, caps and waiting times are read from the ads code, and nothing is
 * paid out here.
 */
#include "menu/video_offers.h"

#include <fmt/core.h>

#include "ads/limits.h"
#include "ads/rewarded_videos.h"
#include "core/sound_manager.h"

namespace menu {
namespace {

std::string cool_down_text() {
    // The running wait is shown only while the second video has views left today. With none left,
    // or with no wait running, the label shows the fixed (05:00).
    const auto wait = ads::cool_down_text();
    return wait && !ads::free_gems2.used_up() ? *wait : "(05:00)";
}

}  // namespace

void chk_free_rwd_cnt::awake() {
    const auto count = [this](std::string_view name, ads::DailyCount daily) {
        // The handler copies the count and the label, because both are locals of awake() and it
        // runs long after.
        watch(daily.views,
              [daily, label = widget(name)] { label.set_text(fmt::format("({}/{})", daily.views.get(), daily.cap)); });
    };
    count("txt_cnt_freedia1", ads::free_gems1);
    count("txt_cnt_freedia2", ads::free_gems2);
    watch(cool_down_text, [label = widget("txt_remaing_freedia1")] { label.set_text(cool_down_text()); });
}

bt_show_passive::bt_show_passive(engine::Widget root) : VideoOffer(root, ads::Placement::dungeon_skill) {
    for (int bonus = 1; bonus <= 3; ++bonus) {
        // The same number picks the button and tells the video player which bonus to give, so both
        // must count from 1 to 3.
        on_click(fmt::format("openWin1({})", bonus), [bonus] {
            core::play_button_sound();
            ads::admob_video::Instance->dun_cho1_showvideo_list(bonus);
        });
    }
}

}  // namespace menu
