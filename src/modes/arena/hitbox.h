#pragma once

#include "engine/controller.h"
#include "modes/arena/duel_rules.h"
#include "modes/combat/energy_bar.h"
#include "modes/combat/hit_texts.h"

namespace arena {

// Where arrows reach one side of a duel: it rolls his dodge, shows the hit and lowers his bar.
// Every arrow counts and sounds, but of a storm of them only as many are shown as the eye can follow.
class Hitbox : public engine::Controller {
public:
    // The rules and the places in which the two sides differ.
    struct Side;
    static const Side me_attacked;
    static const Side enemy_attacked;

    Hitbox(engine::Scene& scene, const Side& side, engine::Widget bar);

    // `hp` is what the whole bar stands for. True if the arrow emptied it.
    bool receive(int size, const EnemyInfo& enemy, const BigInt& hp);

    const combat::EnergyBar enery_Bar;

private:
    void show_dodge();
    void show_blow(const Blow& blow);

    const Side& side_;
    combat::TextPace dodges_;
    combat::TextPace blows_;
};

}  // namespace arena
