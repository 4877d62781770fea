/*
 * Turns two decorations a little further on each update, with all their state in their own fields.
 */
#include "modes/gold_target/spinners.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/random.h"

namespace gold_target {

stone::stone(engine::Sprite host, std::vector<engine::Sprite> stones) : Controller(host), stones_(std::move(stones)) {
    stones_.resize(7);
}

void stone::update() {
    j = (j + 1) % 360;
    sprite().set_rotation(static_cast<float>(j));
    const auto draw = [] { return static_cast<float>(engine::random_int(-10, 10)); };
    const engine::Vec2 jump{draw(), draw()};
    for (const engine::Sprite& one : stones_) {
        i = (i + 1) % 360;
        // Taking off j cancels the turn that a stone inherits from its host.
        one.set_rotation(static_cast<float>(i - j));
        one.set_position(jumped_ ? one.position() - *jumped_ : one.position() + jump);
    }
    jumped_ = jumped_ ? std::nullopt : std::optional(jump);
}

void hit_target_circle::shutDit() {
    i = full_speed;
    isGameStart = true;
}

void hit_target_circle::update() {
    const int speed = isGameStart ? i : full_speed;
    circle_.set_rotation(std::fmod(circle_.rotation() - static_cast<float>(speed) * engine::step_seconds, 360.0f));
    // Braking takes 100 steps, from 10,000 down to 0. durru leaves i alone, as shutDit refills it.
    if (isGameStart && i >= 1) i -= 100;
}

}  // namespace gold_target
