#pragma once

#include "ads/placements.h"
#include "engine/controller.h"

namespace ads {

// The windows of one placement, on anything that holds a VideoDialogs of the kit. OK starts the video.
class VideoOffer : public engine::Controller {
public:
    VideoOffer(engine::Widget root, Placement placement);

    // Shows a result or a refusal.
    void tell(std::string_view text) const;

    const engine::Widget win_alert_message1 = widget("win_alert_message1");
    const engine::Widget win_alert_message = widget("win_alert_message");

protected:
    virtual void bt_Ok();

    const Placement placement_;
};

// One of the five free-reward buttons.
class bt_video_rwd : public VideoOffer {
public:
    bt_video_rwd(engine::Widget dialogs, const engine::Widget& button, int number);

private:
    void openWin1();
    void bt_Ok() override;
    bool is_daily_reward() const { return number_ <= 2; }

    int number_;
};

}  // namespace ads
