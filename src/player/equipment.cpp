/*
 * Turns the levels of the hero's gear into tiers, statistics and names by way of fixed tables.
 * set_equipment_level is the writing side and stores level, tier and statistic together, so that
 * they agree. equipment_level and equipment_tier hold a stored number within the tables, while
 * piece_name and accessory_level throw on a number outside theirs.
 */
#include "player/equipment.h"

#include <fmt/core.h>

#include <algorithm>

#include "player/keys.h"

namespace player {
namespace {

constexpr std::array piece_names = {"갑옷", "투구", "장갑", "신발", "화살", "활", "목걸이", "반지"};

using Materials = std::array<std::string_view, top_equipment_tier + 1>;
constexpr Materials worn_materials = {"기본", "가죽털", "청동", "철", "은", "금"};
constexpr Materials arrow_materials = {"기본", "쇠", "철", "강철", "은", "최상급"};
constexpr Materials bow_materials = {"기본", "나무", "구리", "사파이어", "황금", "다이아"};

// By level, from 0. The helmet and the arrow give this much, the bow half as much again, the armour ten times as much.
constexpr std::array<int, top_equipment_level + 1> strengths = {0,    100,  250,  400,  550,  700,  1000, 1300, 1500,
                                                                1800, 2100, 2500, 2700, 2900, 3100, 3300, 4100, 4300,
                                                                4700, 5200, 5400, 6000, 6300, 6600, 6900, 8000};
constexpr std::array<int, top_equipment_level + 1> evasions = {0,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32,
                                                               34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 60};
// Seconds, so a higher level has the smaller number.
constexpr std::array<float, top_equipment_level + 1> periods = {
    1.00f, 0.98f, 0.96f, 0.94f, 0.92f, 0.90f, 0.88f, 0.86f, 0.84f, 0.82f, 0.80f, 0.78f, 0.76f,
    0.74f, 0.72f, 0.70f, 0.69f, 0.68f, 0.67f, 0.66f, 0.65f, 0.64f, 0.63f, 0.62f, 0.61f, 0.60f};

int within_tables(int level) {
    return std::clamp(level, 0, top_equipment_level);
}

// Unlike the tables above, this one has no row for level 0: level 1 is at index 0.
constexpr std::array<Entity_accessory, top_equipment_level> accessory_sheet = {{
    {1, 3, 100, 100},   {2, 6, 150, 95},    {3, 9, 200, 90},    {4, 12, 250, 85},   {5, 15, 300, 80},
    {6, 18, 400, 75},   {7, 21, 500, 70},   {8, 24, 600, 65},   {9, 27, 700, 60},   {10, 30, 800, 55},
    {11, 33, 1000, 50}, {12, 36, 1200, 46}, {13, 39, 1400, 42}, {14, 42, 1600, 38}, {15, 45, 1800, 34},
    {16, 48, 2100, 30}, {17, 51, 2400, 27}, {18, 54, 2700, 24}, {19, 57, 3000, 21}, {20, 60, 3500, 18},
    {21, 63, 4000, 15}, {22, 66, 4500, 12}, {23, 69, 5000, 10}, {24, 75, 6000, 7},  {25, 85, 8000, 5},
}};

}  // namespace

int equipment_level(int piece) {
    return within_tables(keys::pvp_intNowLv(piece).get());
}

int equipment_tier(int piece) {
    return std::clamp(keys::pvp_intNowRevLv(piece).get(), 0, top_equipment_tier);
}

// Rounds up: level 5 gives 1 + 0 = 1, level 6 gives 1 + 1 = 2. A level of 26 would give 6, a tier
// past the last.
int tier_of_level(int level) {
    return level / levels_per_tier + (level % levels_per_tier > 0 ? 1 : 0);
}

// Counts from the armour in the order of the piece enum, so 6 takes in armour to bow. With 0
// pieces the answer is true.
bool pieces_reach(int pieces, int level) {
    for (int piece = 1; piece <= pieces; ++piece) {
        if (equipment_level(piece) < level) return false;
    }
    return true;
}

bool items_transcend(int percent) {
    return std::ranges::all_of(transcendence::items, [=](int item) { return keys::chowor_num(item).get() >= percent; });
}

int equipment_effect(int piece, int level) {
    const int strength = strengths[within_tables(level)];
    switch (piece) {
        case piece::armour: return strength * 10;
        case piece::helmet:
        case piece::arrow: return strength;
        case piece::shoes: return evasions[within_tables(level)];
        // The product comes first, as 3 / 2 alone would be 1 in integers: 250 * 3 / 2 = 375.
        case piece::bow: return strength * 3 / 2;
        default: return 0;
    }
}

float gloves_period(int level) {
    return periods[within_tables(level)];
}

// Level and tier are stored as given, while the effect is read at the nearest table level, so pass
// 0 to 25. Armour at level 2 stores 250 * 10 + 500 = 3000 HP with the default hp_on_top.
void set_equipment_level(int piece, int level, int hp_on_top) {
    keys::pvp_intNowLv(piece).set(level);
    keys::pvp_intNowRevLv(piece).set(tier_of_level(level));
    const int effect = equipment_effect(piece, level);
    switch (piece) {
        // No armour at all never leaves the hero without HP.
        case piece::armour:
            // At level 0 hp_on_top is left out, whatever the caller passed, and base_hp stands
            // alone.
            return keys::quorvel_HP_max.set(static_cast<float>(level > 0 ? effect + hp_on_top : base_hp));
        case piece::helmet: return keys::quorvel_def_max.set(effect);
        case piece::gloves: return keys::quorvel_atk_apeed.set(gloves_period(level));
        case piece::shoes: return keys::quorvel_atk_avoid.set(effect);
        case piece::arrow: return keys::quorvel_pass.set(effect);
        case piece::bow: return keys::quorvel_attack.set(effect);
        // Necklace and ring have no statistic here, but their level and tier are stored all the
        // same.
        default: return;
    }
}

std::string_view piece_name(int piece) {
    return piece_names.at(piece - 1);
}

std::string tier_name(int piece, int tier) {
    // Must come before the lookup, which has no entry past tier 5. A negative tier reads as 0
    // there.
    if (tier > top_equipment_tier) return fmt::format("{} MAX", piece_name(piece));
    const Materials& materials = piece == piece::arrow ? arrow_materials
                                 : piece == piece::bow ? bow_materials
                                                       : worn_materials;
    return fmt::format("{} {}", materials[std::max(tier, 0)], piece_name(piece));
}

// Throws std::out_of_range outside 1 to 25; accessory_effect brings its level into range before it
// calls.
const Entity_accessory& accessory_level(int level) {
    return accessory_sheet.at(level - 1);
}

int accessory_effect(int level) {
    return level < 1 ? 0 : accessory_level(std::min(level, top_equipment_level)).effect;
}

}  // namespace player
