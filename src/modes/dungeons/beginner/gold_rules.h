#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/big_int.h"
#include "player/granted.h"
#include "player/keys.h"

// What the gold dungeon pays. A run books into two tallies of its own, and only its end pays them.
namespace beginner {

inline const engine::Key<int> gold_tickets = keys::cho_dungeon_ticket(1);
inline const engine::Key<int> gold_package = keys::cho_dun_package(1);

// Bars count first when two hauls are compared.
struct Haul {
    std::int64_t bars = 0;
    std::int64_t money = 0;

    auto operator<=>(const Haul&) const = default;
};

// The gold behind every coin, from the hero's levels and purchases.
std::int64_t coin_unit();
// How many touches a second the bought rapid fire of that step is worth.
int auto_touches(int rapid_fire_step);

// Of the run in progress, or of the last one.
Haul tallies();
void clear_tallies();
// Every full bar's worth of gold becomes a bar.
void book(const engine::BigInt& gold);

// A tie keeps the old record.
void keep_if_best(const Haul& run);
// What the pass pays. With no record yet, the last run becomes it.
Haul best_run();
// Into the wallet, whose own full bars' worths become bars first, where they fit. Returns what of the bars fitted.
[[nodiscard]] player::Granted pay(const Haul& haul);

// As stats::long2ustrD writes it, also beyond 64 bits.
std::string gain_text(const engine::BigInt& gold);

}  // namespace beginner
