#pragma once

#include <string>

// The game master's pictures. He faces left in 240 by 260, with his feet where a bowman has them.
namespace stages {

inline constexpr int gm_hit_frames = 4;

// Frame 0 is at rest; the others flinch.
std::string spr_gm(int frame);
std::string bowing_gm();

enum class GmStatus { standing, left_step, right_step, finishing, ready, attack, strike };

std::string gm_character(GmStatus status);

}  // namespace stages
