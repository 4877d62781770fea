#pragma once

#include <cstdint>
#include <vector>

#include "engine/current.h"

namespace engine {

// The game's one source of chance. The same seed gives the same draws on every machine.
class Random : public Current<Random> {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    int integer(int low, int high);
    float real(float from, float to);
    // The results of the next integer draws, for tests.
    void script(const std::vector<int>& rolls) { scripted_.assign(rolls.rbegin(), rolls.rend()); }

private:
    std::uint64_t next();

    std::uint64_t state_;
    std::vector<int> scripted_;
};

// From `low` up to but not including `high`; an empty range gives `low`.
inline int random_int(int low, int high) {
    return Random::current().integer(low, high);
}

// Between the two bounds, in either order. Mere decoration draws these, so that it uses up no scripted roll.
inline float random_float(float from, float to) {
    return Random::current().real(from, to);
}

}  // namespace engine
