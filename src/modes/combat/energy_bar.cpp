/*
 * Converts damage and the angel's healing into shares of a life bar, and lowers the bar by them.
 */
#include "modes/combat/energy_bar.h"

#include <cmath>

#include "player/keys.h"

namespace combat {

float bar_share(const engine::BigInt& damage, const engine::BigInt& hp) {
    constexpr int steps = 100'000'000;
    if (damage <= 0) return 0;
    // This also catches an HP of 0, so the division below has a positive divisor.
    if (damage >= hp) return 1;
    const engine::BigInt taken = damage * steps / hp;
    return static_cast<float>(taken.get_si()) / static_cast<float>(steps);
}

int angel_period() {
    return 6 - keys::engel_cooltime.get();
}

float angel_heal_share(const engine::BigInt& hp) {
    if (hp == 0) return 0;
    const engine::BigInt heal = hp * (engine::BigInt(keys::engel_power.get()) + 9) / 100;
    // Whole-number division comes first, then rounding to a percent: at power 1, an HP of 15 heals
    // 1, which is 666 of 10,000 and so 0.07.
    const engine::BigInt ratio = heal * 10'000 / hp;
    return static_cast<float>(std::nearbyint(ratio.get_d() / 10'000 * 100) / 100);
}

bool EnergyBar::lower(float share) const {
    const float left = value() - share;
    const bool empty = left < 0.001f;
    bar_.set_value(empty ? 0 : left);
    return empty;
}

}  // namespace combat
