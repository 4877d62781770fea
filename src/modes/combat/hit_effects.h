#pragma once

#include "engine/controller.h"

// What is heard and seen where an arrow lands. Everything made here removes itself.
namespace combat {

// The thud, and one of the five cries; with fewer `cries`, the other draws stay silent.
void play_hit_sounds(int cries = 5);

// Fades with a bounce after `delay`, and is gone `seconds` after the call: a fade that begins late is cut short.
void fade_and_destroy(const engine::Sprite& sprite, float seconds, float delay);

inline constexpr std::string_view spr_targetAllow = "target/stuck_arrow";

// An arrow that stays in a figure for a moment. It points away from the middle of the screen, and is returned so
// that a dodge can send it on.
engine::Sprite stick_arrow(engine::Scene& scene, engine::Vec2 at);

// How a splash of blood grows and pales, one step after each wait, and how long it then takes to fade.
struct BloodFade {
    struct Step {
        float scale;  // it appears at 0.06
        float alpha;
    };

    float step_seconds;
    std::vector<Step> steps;
    float shortest_fade;
    float longest_fade;
};

// Splashes one of six pictures, picked by an integer draw. Hiding `host` would strand the splash, so keep it shown.
engine::Routine desBlood(engine::Controller& host, engine::Vec2 at, BloodFade fade);

}  // namespace combat
