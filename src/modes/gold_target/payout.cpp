/*
 * Works out the gold for a hero's hit, a pet's hit and the end of a fever. Hits share
 * before_factors, and differ in what is applied after it.
 */
#include "modes/gold_target/payout.h"

#include "player/keys.h"
#include "stats/gold_income.h"

namespace gold_target {
namespace {

std::int64_t before_factors(const HitRates& rates, bool critical, bool fever) {
    const std::int64_t bonus = critical ? stats::critical_gold_bonus(rates.base, rates.critical_damage) : 0;
    // The fever multiplies the critical bonus too: base 100 with bonus 50 gives 750.
    return (rates.base + bonus) * (fever ? 5 : 1);
}

}  // namespace

HitRates HitRates::from_store() {
    return {stats::base_gold(), keys::critical_prob.get_or(1), keys::critical_damage.get_or(100)};
}

std::int64_t hero_payout(const HitRates& rates, bool critical, bool fever, bool girl2) {
    std::int64_t amount = before_factors(rates, critical, fever);
    if (girl2) amount = stats::times(amount, stats::girl2_gold_factor());
    return stats::times(stats::times(amount, stats::job_step_gold_factor()), stats::money_step_factor());
}

std::int64_t pet_payout(const HitRates& rates, bool fever, std::int64_t pet_bonus) {
    // Added after the fever's factor, so a pet_bonus of 20 stays 20 during a fever.
    return before_factors(rates, true, fever) + pet_bonus;
}

std::int64_t fever_bonus() {
    return stats::times(stats::base_gold(), keys::isBuyed_pack_gold2.exists() ? 800'000 : 8000);
}

}  // namespace gold_target
