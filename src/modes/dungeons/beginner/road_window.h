#pragma once

#include "engine/controller.h"

namespace beginner {

// The window of the beginner's road: its gate, its help and its ticket shop.
class RoadWindow : public engine::Controller {
public:
    explicit RoadWindow(engine::Widget root);

    void open();

private:
    void set_up_ticket_shop();
    void write_help();
    void enter();

    engine::Widget win_dun3_adv = widget("win_dun3_adv");
    engine::Widget txt_win_dun4_explain = widget("txt_win_dun4_explain");
};

// Where soul shards become soul gems, and each gem a job step.
class SoulGemWorkshop : public engine::Controller {
public:
    explicit SoulGemWorkshop(engine::Widget root);

private:
    void make_gem();
    void use_gem();
    void isGetGrade();
    void showSysMessage(std::string_view text);
    void closeSysMessage();

    engine::Widget win_dun4_alert = widget("win_dun4_alert");
};

// Tells which level of the road's package is in force, and what each level gives.
class cho_dun4_package_effect : public engine::Controller {
public:
    explicit cho_dun4_package_effect(engine::Widget root);
};

}  // namespace beginner
