#pragma once

#include <cstdint>
#include <string_view>

#include "player/granted.h"

// The hero's job step, 0 to 140: seven bands of twenty steps, and promotions after the last.
namespace player {

inline constexpr int top_job_step = 140;
inline constexpr int steps_per_band = 20;

struct Job {
    int step = 0;
    int promotions = 0;

    // Promotions count only at the top step.
    bool promoted() const { return step >= top_job_step && promotions > 0; }
    // 0 for steps up to 20, 1 for 21 to 40, and so on to 6.
    int band() const;
    // 1 to 20; 0 for no step at all.
    int step_in_band() const;
    bool operator==(const Job&) const = default;
};

Job hero_job();
// Steps beyond the top become promotion tickets; returns what of them fitted.
[[nodiscard]] Granted add_job_steps(int steps);

// "전직", "각성" and so on.
std::string_view job_band_name(int band);
// The percent that a step from 3 on adds to attack, HP and defence.
std::int64_t job_step_percent(int step);

}  // namespace player
