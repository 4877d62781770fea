/*
 * Keeps the accounts of the gold dungeon in stored keys. book adds to the tallies of a run,
 * keep_if_best holds a haul against the record, and pay puts one into the wallet. pay leaves the
 * tallies as they are, so a second call with the same haul pays again.
 */
#include "modes/dungeons/beginner/gold_rules.h"

#include <array>

#include "base/text.h"
#include "player/wallet.h"
#include "stats/gold_income.h"
#include "stats/number_text.h"

namespace beginner {
namespace {

Haul record() {
    return {keys::max_total_getGold.get(), keys::max_total_getMoney.get()};
}

}  // namespace

std::int64_t coin_unit() {
    const std::int64_t girl2 = keys::isBuyed_girl(2).get() == 1 ? stats::girl2_gold_factor() : 1;
    std::int64_t unit = stats::base_gold();
    for (const std::int64_t factor : {girl2, stats::job_step_gold_factor(), stats::money_step_factor()}) {
        unit = stats::times(unit, factor);
    }
    return unit;
}

int auto_touches(int rapid_fire_step) {
    constexpr std::array touches = {8, 12, 20};
    // Steps 1 to 3 give 8, 12 and 20; any other step gives 0.
    return rapid_fire_step >= 1 && rapid_fire_step <= std::ssize(touches) ? touches[rapid_fire_step - 1] : 0;
}

Haul tallies() {
    return {keys::total_getGold.get(), keys::total_getMoney.get()};
}

void clear_tallies() {
    keys::total_getMoney.set(0);
    keys::total_getGold.set(0);
}

void book(const engine::BigInt& gold) {
    // Starts from the money left over before, so small gains add up to bars. If a bar were worth
    // 100, 70 left and 250 gained would make 3 bars and leave 20.
    const engine::BigInt sum = gold + keys::total_getMoney.get();
    keys::total_getMoney.set(engine::BigInt(sum % wallet::bar_value).get_si());
    keys::total_getGold.tally(engine::BigInt(sum / wallet::bar_value).get_si());
}

void keep_if_best(const Haul& run) {
    // The bars key also tells whether there is a record, so a first haul is kept even if it is
    // zero.
    if (keys::max_total_getGold.exists() && run <= record()) return;
    keys::max_total_getMoney.set(run.money);
    keys::max_total_getGold.set(run.bars);
}

Haul best_run() {
    if (!keys::max_total_getGold.exists()) keep_if_best(tallies());
    return record();
}

player::Granted pay(const Haul& haul) {
    if (const std::int64_t owned = wallet::money(); owned >= wallet::bar_value) {
        const player::Granted moved = wallet::add_bars(owned / wallet::bar_value);
        // Charges only for the bars that were added. With five bars' worth owned and room for two,
        // three bars' worth stay as money.
        wallet::set_money(owned - moved.added * wallet::bar_value);
    }
    wallet::add_money(haul.money);
    return wallet::add_bars(haul.bars);
}

std::string gain_text(const engine::BigInt& gold) {
    if (gold.fits_slong_p()) return stats::long2ustrD(gold.get_si());
    return base::replace_all(stats::Bigint2str_rd(gold), ",", "");
}

}  // namespace beginner
