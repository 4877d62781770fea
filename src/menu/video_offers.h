#pragma once

#include "ads/video_offer.h"

// What stands beside the rewarded videos. The videos and their rewards are the advertising's.
namespace menu {

// The free-reward window: today's counts of the two free-gem videos, and the cool-down of the second.
class chk_free_rwd_cnt : public engine::Controller {
public:
    using Controller::Controller;

private:
    void awake() override;
};

// The gold dungeon's three bonuses for a video, on a RunBonuses.qml.
class bt_show_passive : public ads::VideoOffer {
public:
    explicit bt_show_passive(engine::Widget root);
};

}  // namespace menu
