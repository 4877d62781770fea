#pragma once

namespace player {

// The twelve missions. They repeat, and no date resets them. Their counts live in the store.
enum class Mission {
    shots_1000 = 1,
    shots_5000,
    potions,
    fevers,
    purchases,
    videos,
    arrow_levels,
    passive_levels,
    arena_wins_100,
    arena_wins_500,
    enhancements,
    evolutions,
};
inline constexpr int mission_count = 12;

int mission_target(Mission mission);
int mission_progress(Mission mission);
void raise_mission(Mission mission, int amount = 1);

// The flag that lets its reward be claimed.
bool is_mission_completed(Mission mission);
void set_mission_completed(Mission mission, bool completed);
bool any_mission_completed();

void create_missing_mission_keys();
// Sets the flag of every mission that has reached its target. Only a claim clears one.
void flag_completed_missions();

}  // namespace player
