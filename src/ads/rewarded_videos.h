#pragma once

#include <map>

#include "ads/video_offer.h"
#include "services/ad_networks.h"

namespace ads {

// The first network's rewarded videos, for the whole run of the game: it keeps one loaded, holds each placement to
// its daily limit by the server's date, and pays the placement whose video was watched.
class admob_video : public engine::Controller {
public:
    static inline engine::Published<admob_video> Instance;

    admob_video(engine::Widget root, services::AdNetwork& network);

    // A placement's messages go to the first of its offers that is still there.
    void add_offer(Placement placement, VideoOffer& offer);

    // Does nothing while an earlier call waits for the server or its video is on screen.
    void ShowVideo(Placement placement);
    // Starts the daily counts anew if the server's date has changed.
    engine::Routine reset_counts();
    // Opens a daily reward's question, if the server says that it has not been taken today.
    void bt_open_daily_reward_video(Placement placement);
    // Opens the question for the gold dungeon's skill 1, 2 or 3.
    void dun_cho1_showvideo_list(int idx);

private:
    // Reads as empty once its scene is gone, even when a later scene has the same placement.
    using Owner = engine::Published<VideoOffer>;

    void start() override;
    Owner owner_of(Placement placement) const;
    void hide_questions(Placement placement) const;
    // Closes the questions of the placement's other offers first, which would cover the owner's alert.
    void tell(Placement placement, const VideoOffer& owner, std::string_view text) const;
    void RequestRewardBasedVideo();

    engine::Routine chk_date(Placement placement, Owner owner);
    engine::Routine chkTicket(Owner owner);
    engine::Routine chkDailyRwd(Placement placement, Owner owner);
    void show(Placement placement, const VideoOffer& owner);

    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

    services::AdNetwork& rewardBasedVideo;
    std::map<Placement, std::vector<Owner>> offers_;
    engine::Routine check_;
    std::optional<Placement> on_screen_;
    bool paused_run_ = false;
};

}  // namespace ads
