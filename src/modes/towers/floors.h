#pragma once

#include "engine/http.h"
#include "engine/key.h"

namespace keys {

// The floor that is being fought, which is also its row of the boss sheet.
inline constexpr engine::Key<int> clk_now_stage{"clk_now_stage"};

}  // namespace keys

// The floors are numbered through all three towers: the main tower, the infinite tower and the demon king's.
namespace towers {

inline constexpr int last_main_floor = 299;
inline constexpr int last_infinite_floor = 4000;
inline constexpr int last_floor = 6000;

// There the hero's defence counts for nothing.
constexpr bool in_demon_tower(int floor) {
    return floor > last_infinite_floor;
}

constexpr bool forbids_dodging(int floor) {
    return floor > 4700;
}

// The demon king's tower counts its floors from 1 again.
constexpr int shown_floor(int floor) {
    return in_demon_tower(floor) ? floor - last_infinite_floor : floor;
}

// "clk_now_stage", held within the towers.
int current_floor();

// Both requests of the towers carry the frontier, "max_stage".
engine::PendingReply send_frontier(std::string_view path);
// Reports it for the ranking board.
void insertMaxStage();

}  // namespace towers
