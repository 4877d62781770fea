#pragma once

#include <string>

#include "engine/big_int.h"
#include "engine/key.h"

// The boss of the current floor. The large values are decimal texts.
namespace keys {

inline constexpr engine::Key<std::string> boss_hp{"boss_hp"};
inline constexpr engine::Key<std::string> boss_def{"boss_def"};
inline constexpr engine::Key<std::string> boss_pass{"boss_pass"};
inline constexpr engine::Key<std::string> boss_atk{"boss_atk"};
inline constexpr engine::Key<float> boss_spd{"boss_spd"};
inline constexpr engine::Key<int> boss_avoid{"boss_avoid"};
inline constexpr engine::Key<int> boss_avdIgn{"boss_avdIgn"};
inline constexpr engine::Key<int> boss_quorvelLv{"boss_quorvelLv"};
inline constexpr engine::Key<int> boss_allowLv{"boss_allowLv"};

}  // namespace keys

// The bosses of all towers, and what they and the hero do to each other.
namespace towers {

struct BossRow {
    double hp;
    double def;
    float spd;  // seconds per shot
    int avoid;  // percent
    double pass;
    double atk;
    int quorvel_lv;
    int allow_lv;
    int avoid_ign;
};

// The sheet's row for floor n, 1 to 6000. HP and power are fixed at a few landmark floors, where they fit the hero who
// has followed the guide quests so far without paying; from one landmark to the next they grow by a constant factor.
//
//   hp         about seven of that hero's arrows
//   def        a hundredth of that
//   atk, pass  70 % and 30 % of the power, which is a little more than his defence while that counts,
//              and a fortieth of his HP in the demon king's tower
//   spd        from 1 s evenly down to 0.5 s
//   avoid      n / 2, at most 40
//   levels     arrow n, passive n / 10
BossRow boss_exl2(int floor);

// Writes the boss keys for the floor, with the HP as the hero's dragon 5 leaves it.
void load_boss(int floor);

// Of the boss in the keys.
engine::BigInt boss_hp();
engine::BigInt boss_defence();
// What his arrow takes from a hero with that defence, on the current floor.
engine::BigInt boss_damage(const engine::BigInt& hero_defence);
// In percent, on the current floor.
int hero_dodge_chance();

}  // namespace towers
