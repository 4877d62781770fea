#pragma once

#include "engine/controller.h"

namespace elements {

// The menu of the element dungeons: its three gates and its exit. Each window behind them has its own controller.
class dungen_menu_con : public engine::Controller {
public:
    explicit dungen_menu_con(engine::Widget root);

    // 0 leaves. No button has the other two: 1 enters the fire dungeon past its gates, and 6 is content to come.
    void bt_click(int idx);
    // Folds or unfolds the fire modes and leaves the earth ones as they are. No button has it.
    void toggle_fire_modes_alone();
    // Says that the earth boss is still to come. No button has it.
    void announce_earth_boss() const;

private:
    void toggle_modes(int element);
    // Unfolds the two modes of fire or earth; with 0, of neither.
    void show_modes(int element);
    void set_unfolded(int element, bool unfolded);
    bool is_unfolded(int element) const;
};

}  // namespace elements
