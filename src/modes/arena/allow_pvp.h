#pragma once

#include "modes/arena/hitbox.h"
#include "modes/combat/bowman.h"
#include "modes/combat/shooter.h"

namespace arena {

// The duel itself: two bowmen who shoot at each other for ten seconds. Whoever's bar empties dies, and when the
// time is up the opponent does.
class allow_pvp : public engine::Controller {
public:
    explicit allow_pvp(engine::Widget root);

    // Once for each duel, with whether the hero won.
    engine::Signal<bool> ended;

    bool isGameover() const { return !running_; }
    const combat::EnergyBar& hero_bar() const { return hero_.hitbox.enery_Bar; }

    // Clears the field of the last duel: full bars, the hero on his feet, and no opponent yet.
    void prepare();
    // The hero's bar stands for `my_dra_hp`.
    void gameStart(const EnemyInfo& enemy, const BigInt& my_dra_hp);

private:
    struct Fighter {
        combat::Bowman& bowman;
        combat::Shooter& shooter;
        Hitbox& hitbox;
        BigInt hp;
    };

    void start() override;
    Fighter add_fighter(engine::SpriteSpec place, combat::Shooter::Settings bow, const Hitbox::Side& side);
    void aim(Fighter& attacker, Fighter& target);
    engine::Routine startTimer();
    void finish(Fighter& loser);

    EnemyInfo enemy_info_;
    Fighter hero_;
    Fighter enemy_;
    engine::Widget timer = widget("timer");
    engine::Routine timer_;
    bool running_ = false;
};

}  // namespace arena
