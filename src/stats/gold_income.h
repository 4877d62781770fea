#pragma once

#include <cstdint>

// What a hit is worth in gold. The 32-bit float steps and their ceilings are balance: do not tidy them.
namespace stats {

// From the arrow level and the passive.
std::int64_t money_allow(int arrow_level);
std::int64_t money_quorvel(int arrow_level, int passive_level);
// The two together, at the hero's levels.
std::int64_t base_gold();
std::int64_t critical_gold_bonus(std::int64_t base, int critical_damage);

// Whole factors on the hero's own hits.
std::int64_t job_step_gold_factor();
std::int64_t girl2_gold_factor();
std::int64_t money_step_factor();
// 2 with the angel, who doubles what the girlfriends bring; otherwise 1.
int angel_factor();
// Each second, without the angel.
std::int64_t girl1_gold(int level);

// A product that stops at the largest 64-bit value.
std::int64_t times(std::int64_t amount, std::int64_t factor);

}  // namespace stats
