#pragma once

#include "modes/combat/energy_bar.h"
#include "modes/combat/hit_texts.h"
#include "modes/combat/shooter.h"
#include "modes/stages/stage_sheet.h"

namespace stages {

// The stage monster: its figure, and what the hero's arrows do to it. It ignores them outside a fight.
// Attack and monster are read afresh for every hit, so whatever is bought during a fight counts at once.
class mode1_getDamage : public engine::Controller {
public:
    mode1_getDamage(engine::Scene& scene, const combat::Shooter& shooter, engine::Widget bar);

    // A hit has emptied the bar.
    engine::Signal<> killed;

    bool isAlive() const { return isAlive_; }
    void setMonsterSprite();
    // Stands the current stage's monster up with a full bar.
    void gameStart();
    // The time is up, and the monster stays on its feet.
    void survive();

private:
    void start() override;
    Monster setEnemyHP();
    void take_arrow(const engine::Sprite& arrow, int size);
    void hit();
    void tip_over(float degrees, float seconds) const;

    engine::Sprite obj_monster;
    combat::EnergyBar obj_monster_hp;
    combat::FloatingTexts& texts_;
    bool isAlive_ = false;
};

}  // namespace stages
