#pragma once

#include "engine/controller.h"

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
class bt_show_passive : public engine::Controller {
public:
    static inline engine::Published<bt_show_passive> bt_passive;

    explicit bt_show_passive(engine::Widget root);

    // Bonus 1 (play time), 2 (gold) or 3 (automatic pickup) was chosen; whoever answers shows the question.
    engine::Signal<int> dun_cho1_showvideo_list;
    // The question was confirmed; the number is the video's placement.
    engine::Signal<int> ShowVideo;

    // The question, and the result or refusal. Both take set_text.
    const engine::Widget win_alert_message1 = widget("win_alert_message1");
    const engine::Widget win_alert_message = widget("win_alert_message");

    void openWin2() const;
};

}  // namespace menu
