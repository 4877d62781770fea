#pragma once

#include "engine/controller.h"

namespace menu {

// The 28-day calendar. The server says which day it is and whether its reward is due; the reward is paid here.
// It also opens the free-reward window beside it, which needs the network too.
class attendChkControler : public engine::Controller {
public:
    attendChkControler(engine::Widget root, engine::Widget win_reward);

private:
    bool require_network();
    void open_calendar();
    void make_cells();
    engine::Routine getAttdItem();
    void mark_days(int days) const;
    void alert(std::string_view text) const;

    engine::Widget bt_attdChk;
    engine::Widget win_attend = widget("win_attend");
    engine::Widget win_alert_nowifi = widget("win_alert_nowifi");
    std::vector<engine::Widget> daily_complete;
};

}  // namespace menu
