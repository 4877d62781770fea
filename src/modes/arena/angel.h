#pragma once

#include "engine/controller.h"
#include "modes/combat/energy_bar.h"

namespace arena {

// The bought angel, who heals the hero every few seconds of a duel.
class Angel : public engine::Controller {
public:
    // `group` is an empty sprite at the origin; `myMaxhp` is the hero's full HP.
    Angel(engine::Sprite group, combat::EnergyBar bar, engine::BigInt myMaxhp, std::function<bool()> duel_over);

    // There is only ever one countdown.
    void restart();

private:
    engine::Routine startTimer();
    void heal();

    combat::EnergyBar bar_;
    engine::BigInt myMaxhp_;
    std::function<bool()> duel_over_;
    engine::Sprite txt_engel;
    engine::Sprite obj_effect_engel;
    engine::Routine countdown_;
};

}  // namespace arena
