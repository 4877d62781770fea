/*
 * Turns seconds into whole or partial steps and measures time by counting steps. Stopwatch adds
 * the steps of the current run to those banked by earlier ones, and Pacer carries fractions of a
 * step from frame to frame.
 */
#include "engine/clock.h"

#include <cmath>

namespace engine {

double to_steps(double seconds) {
    // Written as a negation so that NaN gives 0 too.
    if (!(seconds > 0)) return 0;
    const double steps = seconds * steps_per_second;
    // 0.1f times 60 comes out a hair above 6 and becomes 6, while 0.11 seconds stay about 6.6.
    return std::abs(steps - std::round(steps)) < 1e-3 ? std::round(steps) : steps;
}

void Stopwatch::start() {
    if (running_) return;
    running_ = true;
    started_at_ = Clock::current().steps();
}

void Stopwatch::stop() {
    // Banked while running_ is still true, or the current run would be left out.
    banked_ = elapsed_steps();
    running_ = false;
}

void Stopwatch::restart() {
    reset();
    start();
}

std::int64_t Stopwatch::milliseconds() const {
    // Multiplying first keeps the precision: 50 steps give 833 milliseconds, where dividing first
    // would give 0.
    return elapsed_steps() * 1000 / steps_per_second;
}

std::int64_t Stopwatch::elapsed_steps() const {
    return banked_ + (running_ ? Clock::current().steps() - started_at_ : 0);
}

int Pacer::steps_for(double real_seconds) {
    constexpr double longest_frame = 0.25;
    // A frame of 0.02 seconds owes 1.2 steps: one runs now and 0.2 is carried over. A frame of
    // 0.25 seconds still gives 15, but a longer one counts as a single step.
    owed_ += real_seconds > longest_frame ? 1 : real_seconds * steps_per_second;
    const int steps = static_cast<int>(owed_);
    owed_ -= steps;
    return steps;
}

}  // namespace engine
