#pragma once

#include "engine/controller.h"

namespace elements {

// The menu of the element dungeons: its three gates and its exit. Each window behind them has its own controller.
class dungen_menu_con : public engine::Controller {
public:
    explicit dungen_menu_con(engine::Widget root);

private:
    void toggle_modes(int element);
    // Unfolds the two modes of fire or earth; with 0, of neither.
    void show_modes(int element);

    int unfolded_ = 0;
};

}  // namespace elements
