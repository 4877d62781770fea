#pragma once

#include "engine/controller.h"
#include "modes/combat/energy_bar.h"

namespace combat {

// The bought angel, who heals the hero every few seconds of a duel.
class Angel : public engine::Controller {
public:
    // `group` is an empty sprite at the origin; `myMaxhp` is the hero's full HP.
    Angel(engine::Sprite group, EnergyBar bar, engine::BigInt myMaxhp, std::function<bool()> duel_over);

    // There is only ever one countdown.
    void restart();
    // No heal follows, not even one that is due.
    void stop();
    void set_full_hp(engine::BigInt myMaxhp) { myMaxhp_ = std::move(myMaxhp); }

private:
    engine::Routine startTimer();
    void heal();

    EnergyBar bar_;
    engine::BigInt myMaxhp_;
    std::function<bool()> duel_over_;
    engine::Sprite txt_engel;
    engine::Sprite obj_effect_engel;
    engine::Routine countdown_;
};

}  // namespace combat
