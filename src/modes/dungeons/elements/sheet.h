#pragma once

#include <optional>

#include "engine/big_int.h"
#include "modes/dungeons/elements/element.h"

// The balance of the meteor runs.
namespace elements {

// What one run throws at the hero, and what it pays: stones for a level, pieces for a boss.
struct Entity_Dungeon1 {
    int stage;
    int period_min;  // seconds between waves
    int period_max;
    int meteor_step;  // the kind of meteor, 1 to 3
    int meteor_count;
    int rwd_min;
    int rwd_max;
    engine::BigInt meteor_damage;
    engine::BigInt sec_damage;
};

// Level L, held within 1..100:
// - A second costs 25,000 × 1.2^(L − 1) HP, cut to two digits; ten times that in the earth dungeon. A hero at the
//   gate bears level 1 with five hits, and level 100 lies just under the easy boss.
// - A hit costs as much as 4 + (L − 1) / 9 seconds.
// - A wave has 4 + (L − 1) / 15 meteors, and comes every 2 or 3 seconds; above level 30 every 2.
// - Levels 5, 15, 25 … throw big meteors, at most five to a wave, and levels 10, 20, 30 … huge ones, at most three.
// - A clear pays from 10 + 10 L + L² / 10 stones to half as many again: 20 to 30 at first, 2,010 to 3,015 at last.
Entity_Dungeon1 level_row(const Element& element, int level);

// The boss difficulties, as Element::run_kind stores them.
inline constexpr std::array boss_kinds = {2, 3, 4};
// Empty for any other kind, whose run pays nothing.
std::string_view difficulty_word(int kind);
Entity_Dungeon1 boss_row(const Element& element, int kind);

}  // namespace elements
