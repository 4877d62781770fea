/*
 * Works out what a package contains and puts it into words. Two lookups without side effects turn
 * a dragon and its level, or a job step, into a Goods value, where an amount that is not named
 * stays at its default. goods_text then gives a line to each amount above zero.
 */
#include "menu/package_goods.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "player/job.h"
#include "player/relics.h"
#include "stats/number_text.h"

namespace menu {

Goods dragon_goods(int dragon, int level) {
    using namespace player::relic;
    constexpr std::array dra_art_cnt = {10, 15, 20, 25, 30, 35, 40, 45, 50, 100};
    if (dragon == 1) {
        // Levels outside 1 to 10 use the nearest end: level 3 gives 20 of each kind, level 10 and
        // up gives 100.
        return {.gold = 100'000'000'000,
                .relic_grade = SS,
                .relics_of_each_kind = dra_art_cnt[std::clamp(level, 1, 10) - 1]};
    }
    // Dragons 2 to 6: the grade and count up to level 10, up to 19, and at 20.
    constexpr std::pair<int, int> relics[][3] = {
        {{SS, 100}, {SS, 100}, {SS, 100}},      {{SS, 1000}, {SS, 1000}, {SS, 1000}},
        {{SS, 2000}, {SS, 3000}, {SS, 10'000}}, {{SSS, 200}, {SSS, 500}, {SSS, 5000}},
        {{SSS, 300}, {SSS, 1000}, {L, 100}},
    };
    // Dragon 4 at level 15 reads row 2, column 1: 3,000 SS relics of each kind. The dragon must be
    // 2 to 6 here, as the index is not checked.
    const auto [grade, count] = relics[dragon - 2][level <= 10 ? 0 : level < 20 ? 1 : 2];
    return {.relic_grade = grade, .relics_of_each_kind = count};
}

Goods job_step_goods(int step) {
    if (step > player::steps_per_band) return {.gold_bars = 10, .diamonds = 1'000'000};
    // The last row holds for the rest of the band.
    constexpr std::array<Goods, 10> first_band = {{
        {.gold = 500'000'000, .diamonds = 30'000, .pvp_keys = 100'000'000},
        {.gold = 1'000'000'000, .diamonds = 40'000, .pvp_keys = 100'000'000},
        {.gold = 2'000'000'000, .diamonds = 50'000, .pvp_keys = 100'000'000},
        {.gold = 10'000'000'000, .diamonds = 100'000, .pvp_keys = 100'000'000},
        {.gold = 10'000'000'000, .diamonds = 100'000},
        {.gold = 10'000'000'000, .diamonds = 100'000},
        {.gold = 1'000'000'000'000, .diamonds = 100'000},
        {.gold = 100'000'000'000'000, .diamonds = 100'000},
        {.gold = 10'000'000'000'000'000, .diamonds = 100'000},
        {.gold = 20'000'000'000'000'000, .diamonds = 150'000},
    }};
    // A step below 1 counts as 1. Step 4 reads the fourth row: 10 billion gold, 100,000 diamonds
    // and the last of the PVP keys.
    return first_band[std::clamp<int>(step, 1, first_band.size()) - 1];
}

std::string goods_text(const Goods& goods) {
    using base::with_commas;
    std::vector<std::string> lines;
    if (goods.gold > 0) lines.push_back(fmt::format("골드 {}", base::trim(stats::long2ustrD(goods.gold))));
    if (goods.gold_bars > 0) lines.push_back(fmt::format("골드바 {}개", goods.gold_bars));
    if (goods.diamonds > 0) lines.push_back(fmt::format("보석 {}개", with_commas(goods.diamonds)));
    if (goods.pvp_keys > 0) lines.push_back(fmt::format("PVP 열쇠 {}개", with_commas(goods.pvp_keys)));
    if (goods.relics_of_each_kind > 0) {
        const player::RelicGrade& grade = player::relic_grade(goods.relic_grade);
        // The number is per kind, so the whole gift is the number of kinds times that many.
        lines.push_back(fmt::format("{}급 아티팩트 {}종 {}개씩", grade.letter, grade.kinds,
                                    with_commas(goods.relics_of_each_kind)));
    }
    return base::join(lines, "\n");
}

}  // namespace menu
