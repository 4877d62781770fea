/*
 * Changes the stored gold, bars, diamonds and rubies. Gold is kept as decimal text, and add_money
 * does its sums in 128 bits, moving what exceeds 64 bits into bars. The other currencies are int
 * counts that share one spend check.
 */
#include "player/wallet.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "engine/big_int.h"
#include "engine/log.h"
#include "player/keys.h"

namespace wallet {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

// A cast at 7e18 leaves 4e18, and a break below 2e18 ends below 5e18, so neither result triggers
// the opposite move.
constexpr std::int64_t cast_bar_from = 7'000'000'000'000'000'000;
constexpr std::int64_t break_bar_below = 2'000'000'000'000'000'000;

}  // namespace

bool spend(engine::Key<int> count, std::int64_t price) {
    // A negative price would pass the second test and raise the count.
    if (price < 0 || count.get() < price) return false;
    count.take(price);
    return true;
}

std::int64_t money() {
    const std::string text = keys::LongMoney.get_or("0");
    if (const auto gold = base::parse<std::int64_t>(text)) return *gold;
    // Whole numbers too large for 64 bits are held at the nearest limit.
    if (const auto beyond = engine::parse_big(text)) return *beyond > 0 ? Limits::max() : Limits::min();
    engine::log("the stored gold \"{}\" is not a number", text);
    return 0;
}

void set_money(std::int64_t gold) {
    keys::LongMoney.set(std::to_string(gold));
}

void add_money(std::int64_t gold) {
    WideGold sum = WideGold{money()} + gold;
    // Only bars that were really added are paid for. 9e18 + 1e18 makes one bar and leaves 7e18.
    sum -= add_bars(bars_beyond(sum)).added * WideGold{bar_value};
    // With the bars full too, gold stops at its own limit.
    sum = std::min<WideGold>(sum, Limits::max());
    set_money(sum < Limits::min() ? Limits::min() : static_cast<std::int64_t>(sum));
}

std::int64_t bars_beyond(WideGold gold) {
    const WideGold excess = gold - Limits::max();
    // Rounds up, as even one gold too many needs a whole bar.
    return excess > 0 ? static_cast<std::int64_t>((excess + bar_value - 1) / bar_value) : 0;
}

bool spend_money(std::int64_t gold) {
    if (gold < 0 || money() < gold) return false;
    // The check above rules out negative gold, so the negation cannot overflow.
    add_money(-gold);
    return true;
}

int bars() {
    return keys::gold_money.get();
}

player::Granted add_bars(std::int64_t count) {
    return player::add(keys::gold_money, count);
}

bool spend_bars(std::int64_t count) {
    return spend(keys::gold_money, count);
}

int diamonds() {
    return keys::diamond.get();
}

player::Granted add_diamonds(std::int64_t count) {
    return player::add(keys::diamond, count);
}

bool spend_diamonds(std::int64_t count) {
    return spend(keys::diamond, count);
}

int rubies() {
    return keys::ruby.get();
}

player::Granted add_rubies(std::int64_t count) {
    return player::add(keys::ruby, count);
}

bool spend_rubies(std::int64_t count) {
    return spend(keys::ruby, count);
}

bool break_bar() {
    if (!spend_bars(1)) return false;
    // If gold is above about 6.22e18, add_money turns the excess straight back into a bar.
    add_money(bar_value);
    return true;
}

void balance_bars() {
    const std::int64_t gold = money();
    if (gold >= cast_bar_from) {
        // Only into a bar that fits.
        if (add_bars(1).added == 1) set_money(gold - bar_value);
    } else if (gold < break_bar_below) {
        break_bar();
    }
}

}  // namespace wallet
