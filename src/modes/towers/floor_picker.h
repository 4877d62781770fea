#pragma once

#include "engine/controller.h"
#include "modes/towers/floor_rewards.h"

namespace towers {

// One of the four windows in which a floor of the main tower is picked, ten floors to a tab, with the milestones
// among them. It always opens on its first tab.
class FloorPicker : public engine::Controller {
public:
    static constexpr int count = 4;

    // `number` is 1 to 4.
    FloorPicker(engine::Widget window, int number);

    // "10F-99F"
    std::string range_text() const;

    // An unlocked floor was picked.
    engine::Signal<int> picked;

private:
    void on_enable() override { show_tab(0); }
    void name_widgets(int number) const;
    void show_tab(int tab);
    void show_milestones() const;
    int floor_at(int entry) const { return first_floor_ + tab_ * floors_per_tab() + entry; }
    int floors_per_tab() const { return static_cast<int>(entries_.size()); }
    void entry_floor_click(int entry);

    int first_floor_;
    int last_floor_;
    std::vector<engine::Widget> entries_;
    std::vector<engine::Widget> tabs_;
    std::vector<engine::Widget> milestone_rows_ = widget("milestones").repeat(3);
    std::vector<engine::Widget> labels_;
    int tab_ = 0;
};

// Fills a RewardRow.qml.
void show_reward(const engine::Widget& row, std::string_view floors, const FloorReward& reward);

}  // namespace towers
