#pragma once

#include <string>
#include <vector>

#include "modes/towers/period_towers.h"

namespace towers {

// A boss bowman's pictures. They face right, as the hero's do, and have his proportions.
struct BossLook {
    std::string standing;
    // What he shows after each shot, ending at rest. Only the period towers' bosses move.
    std::vector<std::string> shot;
    float scale;
};

BossLook floor_boss(int floor);
BossLook period_boss(const PeriodTower& tower);

// A blast that clears and leaves a grave.
inline constexpr int boss_death_frames = 12;
std::string spr_deadQuorvel_boss(int frame);

}  // namespace towers
