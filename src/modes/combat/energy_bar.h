#pragma once

#include "engine/big_int.h"
#include "engine/widget.h"

namespace combat {

// The share of the bar that a hit takes, in steps of a hundred millionth: a smaller hit moves nothing.
float bar_share(const engine::BigInt& damage, const engine::BigInt& hp);

// The share that one heal of the angel gives back to a hero of that full HP, in whole percent.
float angel_heal_share(const engine::BigInt& hp);
// The seconds between her heals.
int angel_period();

// A fighter's life. It exists only as the value of a Bar of the kit, from 1 down to 0.
class EnergyBar {
public:
    explicit EnergyBar(engine::Widget bar) : bar_(std::move(bar)) {}

    float value() const { return bar_.value(); }
    void fill() const { bar_.set_value(1); }
    void heal(float share) const { bar_.set_value(value() + share); }
    // Both tell whether the bar is now empty; the last thousandth counts as nothing.
    bool lower(float share) const;
    bool take(const engine::BigInt& damage, const engine::BigInt& hp) const { return lower(bar_share(damage, hp)); }

private:
    engine::Widget bar_;
};

}  // namespace combat
