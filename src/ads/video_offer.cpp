/*
 * Connects a scene's dialogs to the rewarded videos. An offer registers itself with admob_video,
 * whose Instance must already exist, and its OK button asks for the placement's video. A hub
 * button opens the question itself, except for the daily rewards, where the server is asked first.
 */
#include "ads/video_offer.h"

#include <array>

#include "ads/rewarded_videos.h"
#include "core/sound_manager.h"

namespace ads {
namespace {

// Indexed by button number less 1: button 1 is daily_reward1, and 4 and 5 share free_gems2. at()
// throws for a number outside 1 to 5.
constexpr std::array hub_placements = {Placement::daily_reward1, Placement::daily_reward2, Placement::free_gems1,
                                       Placement::free_gems2, Placement::free_gems2};

}  // namespace

VideoOffer::VideoOffer(engine::Widget root, Placement placement) : Controller(root), placement_(placement) {
    admob_video::Instance->add_offer(placement, *this);
    on_click("bt_Ok", &VideoOffer::bt_Ok);
    for (const auto& [button, window] :
         {std::pair{"closeWin1", win_alert_message1}, {"closeWin2", win_alert_message}}) {
        on_click(button, [window = window] {
            core::play_button_sound();
            window.hide();
        });
    }
}

void VideoOffer::tell(std::string_view text) const {
    // An empty text opens the alert with the words it already has.
    if (!text.empty()) win_alert_message.set_text(text);
    win_alert_message.show();
}

void VideoOffer::bt_Ok() {
    admob_video::Instance->ShowVideo(placement_);
}

bt_video_rwd::bt_video_rwd(engine::Widget dialogs, const engine::Widget& button, int number)
    : VideoOffer(dialogs, hub_placements.at(number - 1)), number_(number) {
    on_click(button, &bt_video_rwd::openWin1);
}

void bt_video_rwd::openWin1() {
    core::play_button_sound();
    keys::menu_scene_rwd.set(number_);
    is_daily_reward() ? admob_video::Instance->bt_open_daily_reward_video(placement_) : win_alert_message1.show();
}

void bt_video_rwd::bt_Ok() {
    if (is_daily_reward()) keys::getDaily(number_).set(1);
    VideoOffer::bt_Ok();
}

}  // namespace ads
