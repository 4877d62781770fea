/*
 * Turns one 64-bit state into integers and floats. Every draw that reaches next() advances that
 * state, so the order of calls decides all later results; a scripted roll leaves it untouched.
 */
#include "engine/random.h"

namespace engine {

int Random::integer(int low, int high) {
    if (!scripted_.empty()) {
        // script() stores the rolls reversed, so the next one is at the back.
        const int roll = scripted_.back();
        scripted_.pop_back();
        return roll;
    }
    if (high <= low) return low;
    // Widened first: from -2000000000 to 2000000000 the span is 4000000000, too much for an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::real(float from, float to) {
    // A float holds these top 24 bits exactly, so the share stays below 1.
    const float share = static_cast<float>(next() >> 40) / (1 << 24);
    return from + (to - from) * share;
}

// SplitMix64: the standard library's distributions differ between implementations.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace engine
