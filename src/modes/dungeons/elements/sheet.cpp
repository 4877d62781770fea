/*
 * Works out the balance rows of the meteor runs: level rows come from formulas, boss rows from a
 * small table. Both scale damage by harshness, which sets fire apart from the other elements, and
 * hand back a fresh Entity_Dungeon1. Nothing here keeps state, so equal arguments give equal rows.
 */
#include "modes/dungeons/elements/sheet.h"

#include <algorithm>

namespace elements {
namespace {

using engine::BigInt;

struct Difficulty {
    std::string_view word;
    int fewest_pieces;
    int most_pieces;
    std::int64_t hit;  // of the fire boss
    std::int64_t tick;
};

constexpr std::array<Difficulty, boss_kinds.size()> difficulties = {{
    {"쉬움", 1, 5, 30'000'000'000'000, 1'900'000'000'000},
    {"보통", 6, 10, 1'620'000'000'000'000, 1'800'000'000'000'000},
    {"어려움", 11, 20, 4'860'000'000'000'000, 5'400'000'000'000'000},
}};
// Used for any kind outside boss_kinds: no pieces and no hit damage, but a tick that boss_row
// leaves unscaled.
constexpr Difficulty no_difficulty{"", 0, 0, 0, 600'000'000'000'000};

const Difficulty& difficulty(int kind) {
    const bool known = kind >= boss_kinds.front() && kind <= boss_kinds.back();
    return known ? difficulties.at(kind - boss_kinds.front()) : no_difficulty;
}

int harshness(const Element& element) {
    return element.is_fire() ? 1 : 10;
}

// Raises unit tenfold until at most two digits are left: 43,200 stops at unit 1,000 and gives
// 43,000. Numbers below 100 come back unchanged.
BigInt two_digits_of(const BigInt& number) {
    BigInt unit = 1;
    while (number / unit >= 100) unit *= 10;
    return number / unit * unit;
}

}  // namespace

Entity_Dungeon1 level_row(const Element& element, int level) {
    level = std::clamp(level, 1, top_level);
    BigInt tick = 25'000 * harshness(element);
    // Each step floors its division, and the cut to two digits waits until after the loop so that
    // its loss does not compound.
    for (int grown = 1; grown < level; ++grown) tick = tick * 6 / 5;
    tick = two_digits_of(tick);
    const int stones = 10 + 10 * level + level * level / 10;
    return {.stage = level,
            .period_min = 2,
            .period_max = level <= 30 ? 3 : 2,
            .meteor_step = level % 10 == 0   ? 3
                           : level % 10 == 5 ? 2
                                             : 1,
            .meteor_count = 4 + (level - 1) / 15,
            .rwd_min = stones,
            .rwd_max = stones * 3 / 2,
            .meteor_damage = tick * (4 + (level - 1) / 9),
            .sec_damage = tick};
}

std::string_view difficulty_word(int kind) {
    return difficulty(kind).word;
}

Entity_Dungeon1 boss_row(const Element& element, int kind) {
    const Difficulty& row = difficulty(kind);
    const int factor = row.word.empty() ? 1 : harshness(element);
    return {.stage = 0,
            .period_min = 2,
            .period_max = 2,
            .meteor_step = 1,
            .meteor_count = 10,
            .rwd_min = row.fewest_pieces,
            .rwd_max = row.most_pieces,
            .meteor_damage = row.hit * factor,
            .sec_damage = row.tick * factor};
}

}  // namespace elements
