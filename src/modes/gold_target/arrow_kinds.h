#pragma once

#include <string>

#include "engine/sprite.h"

namespace gold_target {

// How an equipped arrow kind flies. It changes the effect and the flight, never the arrow's look or its gold.
struct ArrowKind {
    std::string template_name;
    float arrow_time;
    float effect_time;
    // The effect flies to a height made of a constant and of the shot's two draws.
    float height;
    float share_of_e;
    float share_of_scatter;

    float effect_y(float e, float scatter) const { return height + share_of_e * e + share_of_scatter * scatter; }
};

// Kinds 0 to 214 have their own; any other number flies as 215.
ArrowKind arrow_kind(int kind);
// One frame of the kind's effect, 220 by 96, flying right.
std::string arrow_effect_image(int kind, int frame = 0);
void define_arrow_effects(engine::Scene& scene);

// A hidden arrow with that tag.
engine::SpriteSpec arrow_spec(std::string tag);

}  // namespace gold_target
