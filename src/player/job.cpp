/*
 * Reads and raises the hero's stored job, and splits a step into a band and a place in it for
 * names and bonuses.
 */
#include "player/job.h"

#include <algorithm>
#include <array>

#include "player/keys.h"

namespace player {
namespace {

// Steps 1 to 140, ten to a row.
// clang-format off
constexpr std::array<int, top_job_step> percents = {
    100, 100, 100, 150, 250, 350, 450, 550, 650, 750,
    900, 1100, 1400, 1700, 2000, 2500, 3100, 3800, 4600, 5500,
    7000, 8500, 10000, 11500, 13000, 15000, 17000, 19000, 21000, 23000,
    25000, 28000, 31000, 34000, 37000, 40000, 45000, 50000, 55000, 60000,
    70000, 85000, 100000, 120000, 140000, 160000, 185000, 210000, 230000, 260000,
    290000, 320000, 355000, 390000, 430000, 470000, 510000, 550000, 600000, 650000,
    700000, 750000, 800000, 850000, 900000, 950000, 1000000, 1100000, 1200000, 1300000,
    1400000, 1800000, 2000000, 2200000, 2500000, 2800000, 3100000, 3500000, 4000000, 4500000,
    5000000, 5500000, 6000000, 7000000, 8000000, 9000000, 10000000, 11000000, 12000000, 13000000,
    15000000, 17000000, 19000000, 21000000, 24000000, 28000000, 32000000, 36000000, 40000000, 45000000,
    70000000, 75000000, 80000000, 85000000, 95000000, 100000000, 110000000, 120000000, 130000000, 140000000,
    150000000, 160000000, 170000000, 180000000, 200000000, 220000000, 240000000, 260000000, 280000000, 300000000,
    330000000, 360000000, 400000000, 440000000, 480000000, 520000000, 560000000, 600000000, 650000000, 700000000,
    750000000, 800000000, 850000000, 900000000, 950000000, 1000000000, 1100000000, 1200000000, 1400000000, 1600000000,
};
// clang-format on

}  // namespace

// Subtracts 1 before dividing so that a band keeps its last step: 20 gives 19 / 20 = 0, 21 gives
// 1. The clamp puts step 0 in band 0 and steps past 140 in band 6.
int Job::band() const {
    return (std::clamp(step, 1, top_job_step) - 1) / steps_per_band;
}

int Job::step_in_band() const {
    // Clamps from 0, unlike band, so that no step at all stays 0. Step 45 gives 45 - 2 * 20 = 5.
    return std::clamp(step, 0, top_job_step) - band() * steps_per_band;
}

Job hero_job() {
    return {keys::quorvel_step.get(), keys::quorvel_incre_step.get()};
}

Granted add_job_steps(int steps) {
    // Summed in 64 bits, as a large grant could overflow an int. From step 138, 5 more reach 143:
    // 140 is stored and 3 become tickets.
    const std::int64_t reached = std::int64_t{keys::quorvel_step.get()} + steps;
    keys::quorvel_step.set(static_cast<int>(std::min<std::int64_t>(reached, top_job_step)));
    // Up to the top this amount is 0 and add writes nothing. The result counts tickets, not steps
    // taken.
    return add(keys::quorvel_incre_ticket, std::max<std::int64_t>(reached - top_job_step, 0));
}

std::string_view job_band_name(int band) {
    constexpr std::array names = {"전직", "각성", "신화각성", "전설각성", "에픽각성", "에픽신화", "에픽전설"};
    return names.at(band);
}

std::int64_t job_step_percent(int step) {
    // Steps past the top earn the top step's percent.
    return step < 1 ? 0 : percents.at(std::min(step, top_job_step) - 1);
}

}  // namespace player
