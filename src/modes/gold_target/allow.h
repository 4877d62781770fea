#pragma once

#include "core/hero_look.h"
#include "engine/controller.h"
#include "modes/gold_target/support_units.h"

namespace gold_target {

// The hero of the gold-target mode. He shoots at a touch, on a timer, and with the bought rapid fire, all from one
// ring of arrows. He follows the store: a new look, arrow, option or purchase shows without anyone telling him.
class allow : public engine::Controller {
public:
    static inline engine::Published<allow> aw;

    // `group` begins hidden, and holds all that this mode shows.
    explicit allow(engine::Sprite group);

    // Sets the mode up. Until then, and in the stage mode for good, he does nothing.
    void startScene();
    // Fires at once and keeps the rapid fire going, unless it is going already or the mode is not set up.
    void autoAllowInapp();

    void AllowLevelUp() { ++int_allowLv_index; }
    void ManLevelUp() { ++int_manLv_index; }
    // Carries a sprite forward in three short legs.
    engine::Routine allow_shape(engine::Sprite obj);

    void show_fever(bool fever) const { obj_man_fever.set_visible(fever); }
    bool girl2_perf() const { return support_ && support_->girl2_perf(); }

private:
    struct Slot {
        engine::Sprite arrow;
        engine::Sprite effect;
    };
    static constexpr int ring_size = 100;

    void update() override;
    void touch_fire();
    void retire_arrows();
    void shoot();
    void show_frame(int frame);
    void autoAllow();
    void arm_autoAllow();
    void autoPaticleMan();

    core::HeroFigure hero_;
    engine::Sprite obj_man_fever;
    engine::Sprite obj_effect_man;
    SupportUnits* support_ = nullptr;
    std::vector<Slot> obj_clone;
    int index = 0;
    int int_allowLv_index = 0;
    int int_manLv_index = 0;
    bool isStart = false;
};

// The option that shows the passive's and the arrows' effects, the coins and the hits.
bool isPassiveOn();

}  // namespace gold_target
