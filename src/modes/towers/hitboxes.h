#pragma once

#include "engine/controller.h"
#include "modes/combat/energy_bar.h"
#include "modes/combat/hit_texts.h"

// The two fighters of a tower as targets. `receive` resolves one arrow, shows it, and tells whether the fighter fell.
// Every arrow counts and sounds, but of a storm of them only as many are shown as the eye can follow.
namespace towers {

class boss_enemy_attacked {
public:
    explicit boss_enemy_attacked(engine::Controller& host);

    void setMyAttack();
    bool receive(int shot_size);

    const engine::Sprite box;
    const combat::EnergyBar enery_Bar;

private:
    engine::Controller& host_;
    engine::BigInt totalJC;
    combat::TextPace dodges_;
    combat::TextPace hits_;
};

class boss_me_attacked {
public:
    explicit boss_me_attacked(engine::Controller& host);

    void setMyDef();
    bool receive();

    const engine::Sprite box;
    const combat::EnergyBar enery_Bar;

private:
    engine::Controller& host_;
    const engine::BigInt myHP_max;
    engine::BigInt myDef;
    combat::TextPace dodges_;
    combat::TextPace hits_;
};

}  // namespace towers
