#pragma once

#include <array>

namespace player {

// What the beginner's-road package multiplies the road's rewards by, for its levels from 1.
inline constexpr std::array road_factors = {2, 4, 6, 8, 12, 16, 32, 64};

}  // namespace player
