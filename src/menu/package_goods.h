#pragma once

#include <cstdint>
#include <string>

namespace menu {

// What a package holds besides its step.
struct Goods {
    std::int64_t gold = 0;
    int gold_bars = 0;
    int diamonds = 0;
    int pvp_keys = 0;
    int relic_grade = 0;
    int relics_of_each_kind = 0;
};

// For dragon 1 to 6, by the level that the purchase reaches.
Goods dragon_goods(int dragon, int level);
// By the job step, 1 to 100, that the purchase reaches.
Goods job_step_goods(int step);

// One line for each thing.
std::string goods_text(const Goods& goods);

}  // namespace menu
