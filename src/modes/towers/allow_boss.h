#pragma once

#include "modes/combat/angel.h"
#include "modes/combat/bowman.h"
#include "modes/combat/shooter.h"
#include "modes/towers/boss_look.h"
#include "modes/towers/hitboxes.h"

namespace towers {

enum class Outcome { win, loss, time_over };

// The duel on a floor: the hero and the boss in the boss keys shoot at each other for at most fifteen seconds.
// Whatever ends it stops both bows, the timer and the angel, so a fight has exactly one outcome.
class allow_boss : public engine::Controller {
public:
    // `root` holds the two bars and the timer.
    explicit allow_boss(engine::Widget root);

    // At once when the time is over; after a fall, once that has been seen.
    engine::Signal<Outcome> decided;

    boss_enemy_attacked be_at{*this};
    boss_me_attacked bm_at{*this};

    // Stands both up with full bars, and starts.
    void gameStart(BossLook look);
    bool isGameover() const { return !fighting_; }

private:
    void startTimer(int seconds_left);
    void stop_fighting();
    engine::Routine timeDelay(Outcome outcome);

    engine::Routine play_boss_shot();
    engine::Routine quorvelDeadCut();
    void scale_boss(float scale) const;

    combat::Shooter& hero_bow_;
    combat::Shooter& boss_bow_;
    combat::Bowman& hero_;
    combat::Angel& angel_;
    engine::Sprite obj_man_pvp;
    engine::Widget timer = widget("timer");
    BossLook look_;
    bool fighting_ = false;
    engine::Routine boss_shot_;
};

}  // namespace towers
