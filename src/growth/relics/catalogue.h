#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

// What each of the 73 relics is called and looks like. What they do in a fight is in `stats` and the modes.
namespace relics {

struct RelicKind {
    std::string_view name;
    std::string_view effect;
    std::string_view icon;
    std::string_view color;
};

// Kinds count from 0.
const RelicKind& relic_kind(int grade, int kind);
// The kind on a medallion of its grade's colour.
std::string relic_image(int grade, int kind);
// The relic window's background for a grade.
std::string spr_artifact_bg(int grade);
// Frame 0 to 2 of the glittering opener.
std::string spr_artifact(int frame);

// Creates the counts and full flags of every grade but M, where they are missing.
void create_missing_relic_keys();

}  // namespace relics
