#pragma once

#include "engine/clock.h"
#include "engine/controller.h"
#include "modes/dungeons/elements/meteor_run.h"

namespace elements {

// The hero's hitbox, and all that hurts him: a tick every second, the meteors, and the earth dungeon's arrow rain.
class attacked_mtreo : public engine::Controller {
public:
    attacked_mtreo(Runner& hero, MeteorRun& run);

    // Each takes one volley of the arrow rain off the field, until it is next dropped.
    void des_allow_right() const { remove_volley(0); }
    void des_allow_left() const { remove_volley(1); }

private:
    void start() override { sw_meteor_1sec_tiemChk.start(); }
    void update() override;
    void damage_1sec();
    void rewind_volley(std::size_t index) const;
    void remove_volley(std::size_t index) const;
    void take_hit(bool by_arrow);
    void show_damage(const engine::BigInt& damage, engine::Color color, float character_size, float rise) const;

    MeteorRun& run_;
    engine::Sprite obj_quorvel;
    std::vector<engine::Sprite> rain_;
    // It runs on between runs, so a retry takes its first tick at once.
    engine::Stopwatch sw_meteor_1sec_tiemChk;
};

}  // namespace elements
