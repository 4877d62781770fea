#pragma once

// How often a bowman shoots, and how large his shots are.
namespace combat {

// A double, triple or quadruple shot is one arrow whose damage counts that many times.
inline constexpr int largest_shot = 4;

// In percent. The default never fires a multi-shot.
struct ShotChances {
    int doubleShot = 0;
    int tripleShot = 0;
    int quadrupleShot = 0;

    bool operator==(const ShotChances&) const = default;
};

ShotChances shot_chances(int job_step, int arrow_level);
ShotChances hero_shot_chances();
// 1 to 4. It always draws three rolls: for the double, the triple and the quadruple shot. The largest success wins.
int roll_shot_size(const ShotChances& chances);

// Seconds between shots, from the equipment's seconds per shot, the counts of dragons 1 and 2, and the job step.
float fire_interval(float seconds_per_shot, int dragon1, int dragon2, int job_step);
// The hero is a hundredth of a second quicker than his equipment.
float hero_fire_interval();

}  // namespace combat
