#pragma once

#include <cstdint>

#include "engine/key.h"
#include "player/granted.h"

// Gold, gold bars, diamonds and rubies, in every scene. The store is its only state.
// Nothing here overflows: gold that would leave 64 bits first turns into bars, and the counts stop at their maximum.
// Each `spend` takes the whole price and returns true, or takes nothing. Each count's `add` tells what fitted.
namespace wallet {

inline constexpr std::int64_t bar_value = 3'000'000'000'000'000'000;

__extension__ typedef __int128 WideGold;

std::int64_t money();
void set_money(std::int64_t gold);
void add_money(std::int64_t gold);
// How many bars a sum of gold turns into, so that what is left stays within 64 bits.
std::int64_t bars_beyond(WideGold gold);
bool spend_money(std::int64_t gold);

int bars();
[[nodiscard]] player::Granted add_bars(std::int64_t count);
bool spend_bars(std::int64_t count);

int diamonds();
[[nodiscard]] player::Granted add_diamonds(std::int64_t count);
bool spend_diamonds(std::int64_t count);

int rubies();
[[nodiscard]] player::Granted add_rubies(std::int64_t count);
bool spend_rubies(std::int64_t count);

// Any other count that is spent, such as tickets and keys.
bool spend(engine::Key<int> count, std::int64_t price);

// One bar into gold, if there is one.
bool break_bar();
// Moves at most one bar's worth, so that gold stays high enough to spend and low enough to grow.
void balance_bars();

}  // namespace wallet
