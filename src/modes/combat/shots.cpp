/*
 * Works out a bowman's multi-shot chances and fire interval, and draws the size of a shot. The
 * hero's versions only read the stored values and hand them to the functions that take plain
 * numbers.
 */
#include "modes/combat/shots.h"

#include <algorithm>

#include "engine/random.h"
#include "player/job.h"
#include "player/keys.h"
#include "player/levels.h"

namespace combat {
namespace {

// Four percent for each job step beyond `after_step`, for one band of steps.
int chance_by_step(int job_step, int after_step) {
    // Steps up to after_step give 0 and the first one beyond it gives 4; past the band the chance
    // stays at its highest.
    return 4 * (std::clamp(job_step, after_step, after_step + player::steps_per_band) - after_step);
}

}  // namespace

ShotChances shot_chances(int job_step, int arrow_level) {
    return {.doubleShot = chance_by_step(job_step, 20) + (arrow_level >= 4000 ? 5 : 0),
            .tripleShot = chance_by_step(job_step, 80) + (arrow_level >= 8000 ? 5 : 0),
            .quadrupleShot = chance_by_step(job_step, 120) + (arrow_level >= 13'000 ? 10 : 0)};
}

ShotChances hero_shot_chances() {
    return shot_chances(keys::quorvel_step.get(), keys::intNowLv(player::growth_item::arrow).get());
}

int roll_shot_size(const ShotChances& chances) {
    int size = 1;
    // Draws 1 to 100, so a chance of 0 never succeeds. With chances 12, 5 and 0 and draws 10, 3
    // and 50, the size becomes 2, then 3, and stays there.
    if (engine::random_int(1, 101) <= chances.doubleShot) size = 2;
    if (engine::random_int(1, 101) <= chances.tripleShot) size = 3;
    if (engine::random_int(1, 101) <= chances.quadrupleShot) size = 4;
    return size;
}

float fire_interval(float seconds_per_shot, int dragon1, int dragon2, int job_step) {
    const float seconds =
        seconds_per_shot - (static_cast<float>(dragon1) * 0.04f + static_cast<float>(dragon2) * 0.01f);
    if (job_step < 1) return seconds;
    // Steps 1, 2 and 3 cut 20, 30 and 40 percent, later ones 50, after the dragons have taken
    // their share. From 1 s, five of dragon 1 leave 0.8 s, and step 1 makes that 0.64 s.
    const int percent = job_step < 4 ? 10 * job_step + 10 : 50;
    return seconds + static_cast<float>(percent) * (seconds / -100);
}

float hero_fire_interval() {
    return fire_interval(keys::quorvel_atk_apeed.get_or(1) - 0.01f, keys::pet1_cnt(1).get(), keys::pet1_cnt(2).get(),
                         keys::quorvel_step.get());
}

}  // namespace combat
