#pragma once

#include "engine/controller.h"
#include "modes/arena/duel_rules.h"
#include "modes/combat/energy_bar.h"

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
    // Whether the last hit, or the last dodge, has been seen for long enough to show another.
    bool may_show(std::string_view kind);
    void show_dodge();
    void show_blow(const Blow& blow);

    const Side& side_;
    // A new text takes the place of the last of its kind.
    engine::Sprite dodge_text_;
    engine::Sprite blow_text_;
};

}  // namespace arena
