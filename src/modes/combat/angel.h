#pragma once

#include "engine/controller.h"
#include "modes/combat/energy_bar.h"

namespace combat {

std::string angel_image();

// The bought angel in a duel: she counts down beside the hero and heals him. Unbought, she stays hidden and idle.
class Angel : public engine::Controller {
public:
    // `obj_engel` is an empty sprite where she hovers; `patient` is where the hero stands.
    Angel(engine::Sprite obj_engel, engine::Vec2 patient, EnergyBar bar);

    void start_healing();
    // No heal follows, and the count goes back to its start.
    void rest();

private:
    void tick();
    void set_count(int seconds);

    EnergyBar bar_;
    engine::Sprite txt_engel;
    engine::Sprite obj_effect_engel;
    int engelTimerCnt = 1;
};

}  // namespace combat
