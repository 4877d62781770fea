#pragma once

#include "engine/controller.h"
#include "modes/combat/energy_bar.h"

// The two fighters of a tower as targets. `receive` resolves one arrow, shows it, and tells whether the fighter fell.
namespace towers {

class boss_enemy_attacked {
public:
    explicit boss_enemy_attacked(engine::Controller& host);

    void setMyAttack();
    bool receive(int shot_size) const;

    const engine::Sprite box;
    const combat::EnergyBar enery_Bar;

private:
    engine::Controller& host_;
    engine::BigInt totalJC;
};

class boss_me_attacked {
public:
    explicit boss_me_attacked(engine::Controller& host);

    void setMyDef();
    bool receive() const;

    const engine::Sprite box;
    const combat::EnergyBar enery_Bar;

private:
    engine::Controller& host_;
    const engine::BigInt myHP_max;
    engine::BigInt myDef;
};

}  // namespace towers
