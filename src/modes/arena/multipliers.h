#pragma once

#include "engine/controller.h"

namespace arena {

// The gem and point multipliers: their labels, the window that explains the one and the window that selects the other.
class Multipliers : public engine::Controller {
public:
    explicit Multipliers(engine::Widget root);

private:
    void start() override;
    void show_gem_step() const;
    void show_point_steps() const;
    void selectPvpPointStep(int idx);

    std::vector<engine::Widget> pvp_point_sel_radio_bt = root().children("pvp_point_sel_radio_bt{}", 10);
};

}  // namespace arena
