#pragma once

#include <cstdint>

namespace gold_target {

// What the board knows of the hero's growth.
struct HitRates {
    static HitRates from_store();

    std::int64_t base;
    int critical_prob;
    int critical_damage;

    bool operator==(const HitRates&) const = default;
};

std::int64_t hero_payout(const HitRates& rates, bool critical, bool fever, bool girl2);
// A pet always gets the critical bonus, and of the other factors only the fever's.
std::int64_t pet_payout(const HitRates& rates, bool fever, std::int64_t pet_bonus);
// The gold that the end of a fever brings, at the levels of that moment.
std::int64_t fever_bonus();

}  // namespace gold_target
