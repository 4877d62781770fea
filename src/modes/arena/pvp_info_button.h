#pragma once

#include "core/alert_box.h"
#include "engine/controller.h"

namespace arena {

// The arena's bar: the grade table, the rules, the ranking, the weekly reward, the way home and the automatic fight.
class pvp_infoButton : public engine::Controller {
public:
    explicit pvp_infoButton(engine::Widget root);

    // Only ever true for an owner of the automatic fight.
    bool pvp_isAuto_now() const { return is_auto_; }

private:
    enum Button : int { grades = 1, rules, ranking, reward, home };

    void start() override;
    void update() override;

    void set_auto(bool on);
    void pvp_info_click(Button button);
    void pvp_close_click(Button button);
    void open(Button window);
    void fill_grade_window() const;
    void open_ranking();
    void go_home() const;
    void refuse(std::string_view message) const;

    engine::Routine Rank_pvp_select();
    engine::Routine Rank_my_pvp_select();
    engine::Routine get_pvp_reward();

    std::vector<engine::Widget> windows_ = {widget("pvp_grade_info_window1"), widget("pvp_rule_info_window2"),
                                            widget("pvp_rank_info_window3")};
    engine::Widget pvp_auto_bt = widget("pvp_auto_bt");
    core::AlertBox alert_{root()};
    std::vector<engine::Widget> rank_rows_;

    bool is_auto_ = false;
    bool pvp_info_windowIsShow = false;
    // The gate that spares the server a ranking request more often than every 20 seconds.
    bool isShowRank = true;
    bool isFrist = true;
    double nextTime = 0;
};

void play_arena_music();
void stop_arena_music();

}  // namespace arena
