#pragma once

#include <array>
#include <string>

#include "engine/controller.h"

namespace equipment {

// The frame of the equipment window, with its two tabs: the equipment panel and the total statistics.
class myinfoControler : public engine::Controller {
public:
    explicit myinfoControler(engine::Widget window);

private:
    void myinfoTabClick(int idx);
    void select_tab(int idx);
    void closeWin();
};

// One statistic: the equipment's own value, then with relics and job step, then with everything.
struct StatRow {
    std::string txt_basic;
    std::string txt_art_gra;
    std::string txt_jr;

    bool operator==(const StatRow&) const = default;
};

// Attack, defence, HP, attack period, penetration, a spare row, critical damage, critical chance, a spare row.
// The figures are the window's own: unlike in a fight, the bow counts twice in the attack's last two columns.
std::array<StatRow, 9> getStatBasic();

// The grid of the total statistics, filled anew at each showing.
class myinfo_total : public engine::Controller {
public:
    using Controller::Controller;

private:
    void on_enable() override;
};

}  // namespace equipment
