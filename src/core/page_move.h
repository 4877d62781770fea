#pragma once

#include "engine/controller.h"

namespace core {

// A window of pages to leaf through, under two lines about the player's dragon and job step.
class pageMove : public engine::Controller {
public:
    pageMove(engine::Widget root, int max_page);

    static std::string getMyDrastep();
    static std::string getMyQuorvelstep();

private:
    void on_enable() override;
    // Stays within the pages.
    void movePage(int idx);

    std::vector<engine::Widget> win_page;
    int now_page = 0;
};

}  // namespace core
