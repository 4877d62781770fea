#pragma once

#include <array>
#include <string_view>

namespace player {

// The fever potions, in the order of keys::water_cnt.
inline constexpr std::array<std::string_view, 3> potion_names = {"마법의 물약", "마법의 묘약", "신비의 묘약"};

}  // namespace player
