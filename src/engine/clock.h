#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "engine/current.h"

namespace engine {

inline constexpr int steps_per_second = 60;
// The duration of every frame step.
inline constexpr float step_seconds = 1.0f / steps_per_second;

// The game's one clock. It moves a step at a time, and the date and all stopwatches follow it.
class Clock : public Current<Clock> {
public:
    explicit Clock(base::DateTime date = {}) : date_(date) {}

    std::int64_t steps() const { return steps_; }
    // Since the game started.
    double seconds() const { return static_cast<double>(steps_) / steps_per_second; }
    base::DateTime now() const { return date_ + (steps_ - date_set_at_) / steps_per_second; }

    void advance() { ++steps_; }
    void set_date(base::DateTime date) {
        date_ = date;
        date_set_at_ = steps_;
    }

private:
    std::int64_t steps_ = 0;
    base::DateTime date_;
    std::int64_t date_set_at_ = 0;
};

// The device's local date and time.
inline base::DateTime now() {
    return Clock::current().now();
}

// A duration in steps. Rounding noise is taken out, so that 0.1f seconds are exactly 6.
double to_steps(double seconds);

// Measures game time. It begins stopped, at zero.
class Stopwatch {
public:
    void start();
    void stop();
    // Stops it too.
    void reset() { *this = {}; }
    void restart();
    bool running() const { return running_; }
    std::int64_t milliseconds() const;

private:
    std::int64_t elapsed_steps() const;

    bool running_ = false;
    std::int64_t started_at_ = 0;
    std::int64_t banked_ = 0;
};

// Turns real time into steps: a slow frame is made up for, a long stall is dropped.
class Pacer {
public:
    // How many steps to run now that `real_seconds` more have passed.
    int steps_for(double real_seconds);

private:
    double owed_ = 0;
};

}  // namespace engine
