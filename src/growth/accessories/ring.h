#pragma once

#include <string>
#include <string_view>

#include "growth/accessories/transcendence.h"

// The ring's two steps, transcendence and awakening. Its key holds 85 less than the value that windows show, because
// the ring's own level gives that much.
namespace accessories {

inline constexpr int ring_steps = 2;
inline constexpr int top_guarantee_step = 7;

// The step whose button the ring shows; 0 while it is still being enhanced.
int current_ring_step();
// In diamonds; a ticket pays in their place.
int ring_price(int step);
// The number of the first of the six conditions that is not met; 0 when all are.
int unmet_ring_condition();
std::string ring_conditions_text();
// The lowest result of a ring transcendence at a bought guarantee step.
int guaranteed_value(int guarantee_step);

// The value line of a window that has just opened or rolled.
std::string ring_value_line(int step);
// What the next roll can bring.
std::string ring_range_text(int step);

// Nicknames, separated by commas. One transcendence roll in 299 is lifted to the top for the inner ones, and at the
// last guarantee step for all of them.
struct Favoured {
    std::string_view ids;
    std::string_view inner_ids;
};

struct RingRoll : Roll {
    std::string status;
    std::string awakening_result;
    std::string warning;  // the safety switch stopped the roll
};

RingRoll roll_ring(int step, const Favoured& favoured = {});

}  // namespace accessories
