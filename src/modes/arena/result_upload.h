#pragma once

#include "core/request.h"
#include "modes/arena/records.h"

namespace arena {

// The hero's totals as the arena counts them. They are taken once, when he enters.
struct HeroTotals {
    static HeroTotals from_store();

    BigInt totalHpJC_server;
    BigInt totalDefJC_server;
    BigInt totalAtkJC_server;  // without the arrow level's share, which an opponent's game adds
    BigInt totalPassJC_server;
};

// The new points, and the statistics that other players will fight.
core::Request result_upload(const HeroTotals& totals);

}  // namespace arena
