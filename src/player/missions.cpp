/*
 * Keeps a count and a completion flag for each mission in the store and checks the counts against
 * a fixed table of targets. Raising a count does not touch the flag; flag_completed_missions has
 * to run afterwards to set it.
 */
#include "player/missions.h"

#include <array>

#include "player/keys.h"

namespace player {
namespace {

// In the order of the Mission enum, whose numbers start at 1.
constexpr std::array<int, mission_count> targets = {1000, 5000, 10, 10, 1, 10, 1, 1, 100, 500, 1, 1};

engine::Key<std::string> flag_of(Mission mission) {
    // Flags are numbered from 0 but counts from 1, so arena_wins_100 has flag 8 and count 9.
    return keys::isCompleted_Mission(static_cast<int>(mission) - 1);
}

engine::Key<int> count_of(Mission mission) {
    return keys::mission_cnt_now(static_cast<int>(mission));
}

}  // namespace

int mission_target(Mission mission) {
    return targets.at(static_cast<int>(mission) - 1);
}

int mission_progress(Mission mission) {
    return count_of(mission).get();
}

void raise_mission(Mission mission, int amount) {
    count_of(mission).tally(amount);
}

bool is_mission_completed(Mission mission) {
    // Any text other than "true" reads as not completed.
    return flag_of(mission).get() == "true";
}

void set_mission_completed(Mission mission, bool completed) {
    flag_of(mission).set(completed ? "true" : "false");
}

bool any_mission_completed() {
    for (int number = 1; number <= mission_count; ++number) {
        if (is_mission_completed(Mission{number})) return true;
    }
    return false;
}

void create_missing_mission_keys() {
    for (int number = 1; number <= mission_count; ++number) {
        flag_of(Mission{number}).init("false");
        count_of(Mission{number}).init();
    }
}

void flag_completed_missions() {
    for (int number = 1; number <= mission_count; ++number) {
        const Mission mission{number};
        // Writes only "true", so a flag outlives a later drop of its count.
        if (mission_progress(mission) >= mission_target(mission)) set_mission_completed(mission, true);
    }
}

}  // namespace player
