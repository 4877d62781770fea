#pragma once

#include "modes/combat/energy_bar.h"
#include "modes/combat/hit_texts.h"
#include "modes/combat/shooter.h"
#include "modes/dungeons/water/bosses.h"

namespace water {

// The water boss: its figure, and what the hero's arrows do to it. Both sides' strength is fixed for the whole visit.
// Arrows that land after the fight show their damage and lower the bar, but decide nothing. Every arrow counts, but of
// a storm of them only as many are shown as the eye can follow.
class getDamage_monster_dun3 : public engine::Controller {
public:
    // `hud` holds the HP bar and its line.
    getDamage_monster_dun3(engine::Scene& scene, const combat::Shooter& shooter, const engine::Widget& hud);

    // Its bar emptied while it lived.
    engine::Signal<> killed;

    // False from a kill or a time-out until the next fight.
    bool isalive() const { return isalive_; }
    void begin_fight();
    void end_fight();

private:
    void start() override;
    void take_arrow(const engine::Sprite& arrow, int size);
    void hit();
    void hitBack() const;
    engine::Routine monsterMotion();

    const Boss boss_ = boss_of(chosen_stage());
    const engine::BigInt totalJC = stats::totalJC(stats::Form::plain);
    engine::Sprite obj_monster;
    combat::EnergyBar obj_monster_hp;
    combat::FloatingTexts& texts_;
    combat::TextPace pace_;
    bool isalive_ = true;
};

}  // namespace water
