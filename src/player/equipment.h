#pragma once

#include <array>
#include <string>
#include <string_view>

namespace player {

// The pieces, as keys::pvp_intNowLv numbers them.
namespace piece {
enum : int { armour = 1, helmet, gloves, shoes, arrow, bow, necklace, ring };
}

// What keys::chowor_num numbers; there is no 5.
namespace transcendence {
enum : int { armour = 1, helmet = 2, arrow = 3, bow = 4, ring = 6 };
// All but the ring.
inline constexpr std::array<int, 4> items = {armour, helmet, arrow, bow};
inline constexpr std::array<int, 5> all = {armour, helmet, arrow, bow, ring};

constexpr int piece_of(int item) {
    return item <= helmet ? item : item == ring ? piece::ring : item - arrow + piece::arrow;
}
}  // namespace transcendence

inline constexpr int top_equipment_level = 25;
inline constexpr int top_equipment_tier = 5;
inline constexpr int levels_per_tier = 5;

// The stored level and tier, held within the tables. A restore or a coupon may have stored any number.
int equipment_level(int piece);
int equipment_tier(int piece);
// 0 at level 0, 1 for levels 1 to 5, and so on to 5.
int tier_of_level(int level);

// Whether each of the first `pieces` pieces has at least that level.
bool pieces_reach(int pieces, int level);
// Whether armour, helmet, arrow and bow each have at least that transcendence value.
bool items_transcend(int percent);

// What one of the first six pieces gives at a level: HP, defence, evasion in percent, penetration or attack.
// The gloves give `gloves_period`. A level outside 0..25 counts as the nearer end.
int equipment_effect(int piece, int level);
// Seconds between shots; 1 without gloves.
float gloves_period(int level);

// The hero's HP without armour.
inline constexpr int base_hp = 500;
// Stores the level of one of the first six pieces together with its tier and with the statistic that combat reads.
// The armour's HP is stored with `hp_on_top` added: some grants and the restore store the bare table value.
void set_equipment_level(int piece, int level, int hp_on_top = base_hp);

// "갑옷", "투구" and so on, for all eight pieces.
std::string_view piece_name(int piece);
// Of one of the first six pieces: "기본 갑옷" at tier 0, "철 갑옷" at tier 3, and "갑옷 MAX" beyond the last.
std::string tier_name(int piece, int tier);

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
