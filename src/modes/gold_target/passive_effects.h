#pragma once

#include <string>

#include "engine/sprite.h"

// What plays around the hero for each passive look. An index beyond the last shows the last.
namespace gold_target {

inline constexpr int passive_count = 68;

std::string passive_template_name(int index);
// One frame, 300 by 320, centred on the hero.
std::string passive_effect_image(int index, int frame = 0);
void define_passive_effects(engine::Scene& scene, engine::Vec2 hero_place);

}  // namespace gold_target
