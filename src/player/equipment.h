#pragma once

#include <array>
#include <string_view>

namespace player {

// The pieces, as keys::pvp_intNowLv numbers them.
namespace piece {
enum : int { armour = 1, helmet, gloves, shoes, arrow, bow, necklace, ring };
}

// What keys::chowor_num numbers; there is no 5.
namespace transcendence {
enum : int { armour = 1, helmet = 2, arrow = 3, bow = 4, ring = 6 };
inline constexpr std::array<int, 5> all = {armour, helmet, arrow, bow, ring};
}  // namespace transcendence

inline constexpr int top_equipment_level = 25;

// The name of tier 1 to 5 of one of the first six pieces, ready for the level to follow: "철 갑옷 +".
std::string_view pvp_equip_txt(int piece, int tier);

// One level of the necklace or the ring.
struct Entity_accessory {
    int lv;
    int effect;  // percent: the necklace's critical chance, the ring's critical damage
    int price;   // diamonds for one try at reaching this level
    int pro;     // percent chance that the try succeeds
};

// Level 1 to 25.
const Entity_accessory& accessory_level(int level);
// 0 below level 1; a level above the top counts as the top.
int accessory_effect(int level);

}  // namespace player
