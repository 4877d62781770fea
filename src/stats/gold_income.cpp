/*
 * Works out what hits and helpers are worth in gold from saved levels and purchases. base_gold
 * feeds the arrow's amount into the passive's percentage and adds the two, so both at level 1 give
 * 6 + 1 = 7. The store is read on each call, so nothing here needs refreshing.
 */
#include "stats/gold_income.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "player/keys.h"

namespace stats {
namespace {

// Rounding up makes a positive share worth at least 1: 6 at 10 percent is 0.6 and gives 1. The
// clamp keeps the float within the 64-bit range, outside which the cast is undefined.
std::int64_t percent_rounded_up(std::int64_t amount, std::int64_t percent) {
    const float share = static_cast<float>(amount) / 100.0f * static_cast<float>(percent);
    return static_cast<std::int64_t>(std::clamp(std::ceil(share), -1e17f, 1e17f));
}

}  // namespace

std::int64_t money_allow(int arrow_level) {
    return std::int64_t{arrow_level} * 6;
}

std::int64_t money_quorvel(int arrow_level, int passive_level) {
    return percent_rounded_up(money_allow(arrow_level), std::int64_t{passive_level} * 10);
}

std::int64_t base_gold() {
    const int arrow_level = keys::allow_Lv.get_or(1);
    return money_allow(arrow_level) + money_quorvel(arrow_level, keys::quorvelPassive_Lv.get_or(1));
}

std::int64_t critical_gold_bonus(std::int64_t base, int critical_damage) {
    return percent_rounded_up(base, critical_damage);
}

std::int64_t job_step_gold_factor() {
    return std::max<std::int64_t>(1, std::int64_t{keys::quorvel_step.get()} * 10);
}

std::int64_t girl2_gold_factor() {
    return (20 * std::int64_t{keys::tab2_intNowLv(4).get_or(1)} + 80) * angel_factor();
}

// Steps 1 to 4 pick 2, 4, 8 or 20; a step outside them leaves the gold unchanged.
std::int64_t money_step_factor() {
    constexpr std::array factors = {2, 4, 8, 20};
    const int step = keys::money_step.get();
    return step >= 1 && step <= 4 ? factors[step - 1] : 1;
}

int angel_factor() {
    return keys::isBuyed_engel.exists() ? 2 : 1;
}

std::int64_t girl1_gold(int level) {
    return std::int64_t{std::clamp(level, 1, 2000) - 1} * 500'000 + 100'000;
}

std::int64_t times(std::int64_t amount, std::int64_t factor) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(amount, factor, &product) ? std::numeric_limits<std::int64_t>::max() : product;
}

}  // namespace stats
