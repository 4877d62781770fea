#pragma once

// The scenes' numbers.
namespace core::scenes {

enum : int {
    title = 0,
    registration = 1,
    hub = 2,
    play = 3,
    arena = 4,
    tower_menu = 5,
    tower_fight = 6,
    optimise_relay = 7,
    empty_relay = 8,
    fire_dungeon = 9,
    element_dungeon_menu = 10,
    daily_tower = 11,
    weekly_tower = 12,
    monthly_tower = 13,
    fire_boss = 14,
    earth_dungeon = 15,
    earth_boss = 16,
    beginner_dungeon_menu = 17,
    spare = 18,
    damage_contest = 19,
    tank_contest = 20,
    gold_dungeon = 21,
    beginners_road = 22,
    loading = 23,  // the way into the main play scene
    water_dungeon = 24,
    old_registration = 25,
    old_shop = 26,     // no menu leads to it
    gm_attacker = 27,  // nor to this
};

}  // namespace core::scenes
