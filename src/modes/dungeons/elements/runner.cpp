/*
 * Moves the hero sideways under two pad buttons and tips him over when he falls. A press sets
 * moveX and turns the figure, a release sets it back to 0, and update() adds it to the position.
 * quorvelMeDeadCut() lets the topple animation drive lean(), and face() stands him upright again.
 */
#include "modes/dungeons/elements/runner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene.h"
#include "modes/combat/bowman.h"
#include "modes/combat/layers.h"

namespace elements {
namespace {

constexpr float size = 0.6f;
constexpr float stride = 0.1f;  // in each step
constexpr float left_end = -8.2f;
constexpr float right_end = 8.5f;

}  // namespace

Runner::Runner(engine::Sprite characterGrp, const engine::Widget& pad)
    : Controller(characterGrp), figure_(characterGrp.add({.name = "obj_quorvel"}), combat::layer::figures) {
    characterGrp.set_position({0, -2.6f});
    for (const auto& [name, direction] : {std::pair("bt_left", -1.0f), std::pair("bt_right", 1.0f)}) {
        pad.child(name).on_press([this, way = direction] {
            moveX = stride * way;
            face(way);
        });
        pad.child(name).on_release([this] { moveX = 0; });
    }
}

void Runner::update() {
    const engine::Vec2 at = sprite().position();
    // The clamp holds him between the two ends however long a button is pressed.
    sprite().set_position({std::clamp(at.x + moveX, left_end, right_end), at.y});
}

void Runner::face(float direction) {
    figure_.dress(player::hero_job());
    // A direction of -1 makes the horizontal scale -0.6, which mirrors the figure.
    body().set_scale({size * direction, size});
    lean(0);
}

// Backwards, about his heels.
void Runner::lean(float degrees) const {
    // Turning alone would lift the heels off their place, so the sprite is shifted as well: at 90
    // degrees the offset is (-1.3, -1.3), at 0 it is none.
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    for (const char* name : {"obj_man", "obj_man2"}) {
        const engine::Sprite man = scene().sprite(name);
        man.set_rotation(degrees);
        man.set_position(engine::Vec2{-std::sin(angle), std::cos(angle) - 1} * 1.3f);
    }
}

void Runner::quorvelMeDeadCut(bool even_promoted) {
    if (player::hero_job().promoted() && !even_promoted) return;
    combat::topple(*this, combat::slow_fall_frame, [this](float share) { lean(90 * share); });
}

}  // namespace elements
