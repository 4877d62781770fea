/*
 * Derives stored values from other stored values and creates missing currencies, so a changed
 * source takes effect only when its function runs again.
 */
#include "player/levels.h"

#include <algorithm>

#include "player/keys.h"

namespace player {

float auto_fire_period(int level) {
    // Each level takes a tenth of a second off: level 2 gives 4.9, level 41 gives 1.0.
    return static_cast<float>(level) / -10.0f + 5.1f;
}

void derive_growth_values() {
    // No real level comes near the bound; it keeps a damaged one from overflowing.
    const auto level = [](int item) { return std::min(keys::intNowLv(item).get(), 1'000'000); };
    // Below level 2 nothing is written, here and in the lines that follow, so the stored value
    // stays as it was.
    if (const int n = level(growth_item::critical_chance); n >= 2) keys::critical_prob.set(n);
    if (const int n = level(growth_item::critical_damage); n >= 2) keys::critical_damage.set(n + 99);
    if (const int n = level(growth_item::fever_wait); n >= 2) keys::fivertime.set(static_cast<float>(101 - n));
    if (const int n = level(growth_item::fever_length); n >= 2) keys::fiverCastTime.set(n + 14);
    if (const int n = level(growth_item::auto_fire); n >= 2) keys::autoAllow_time.set(auto_fire_period(n));
}

void pvpPointStep() {
    const int packages = keys::pvp_point_chck.get();
    // Outside 0 to 10, both score keys keep their old values.
    if (packages < 0 || packages > 10) return;
    // Counts 0 and 1 both give step 0, and 10 gives 9.
    keys::nowPvpScore.set(std::max(0, packages - 1));
    keys::seltedPvpScore.set(keys::nowPvpScore.get());
}

void create_missing_currencies() {
    keys::LongMoney.init("0");
    keys::diamond.init();
    for (int kind = 1; kind <= 3; ++kind) {
        keys::enhence_dia_cnt(kind).init();
        keys::rev_dia_cnt(kind).init();
    }
}

}  // namespace player
