/*
 * Works out the boss of a floor from a short table, and what boss and hero do to each other.
 * load_boss() stores the row from boss_exl2() in the boss keys; the boss functions read them back,
 * so they describe the floor loaded last.
 */
#include "modes/towers/boss_sheet.h"

#include <algorithm>
#include <cmath>

#include "modes/combat/hit.h"
#include "modes/towers/floors.h"
#include "player/keys.h"
#include "player/relics.h"

namespace towers {
namespace {

using engine::BigInt;

struct Landmark {
    int floor;
    double hp;
    double power;
};

// Must stay sorted by floor and run from 1 to last_floor, or the search in boss_exl2() could miss.
constexpr Landmark landmarks[] = {
    {1, 48, 20},        {9, 3e5, 2e4},      {99, 7e6, 7e5},         {199, 4e8, 3e7},
    {299, 1.4e9, 1e8},  {950, 6e9, 5e8},    {1500, 1.4e12, 1e10},   {2000, 1.4e13, 2e11},
    {2500, 5e13, 1e12}, {4000, 2e15, 1e14}, {4500, 1.4e18, 1.5e16}, {last_floor, 1.4e20, 1.5e18},
};

constexpr int evasion_relic = 4;
constexpr int highest_evasion = 65;

BigInt stored(engine::Key<std::string> key) {
    return engine::parse_big(key.get()).value_or(0);
}

}  // namespace

BossRow boss_exl2(int floor) {
    // Clamping to 2 keeps the result off the first entry, so that above - 1 exists. Floor 1 then
    // gets way 0 and the first landmark's own values.
    const auto* above = std::ranges::lower_bound(landmarks, std::clamp(floor, 2, last_floor), {}, &Landmark::floor);
    const auto* below = above - 1;
    const double way = static_cast<double>(floor - below->floor) / (above->floor - below->floor);
    // Floor 54 is halfway from 9 to 99: way is 0.5 and the HP 3e5 * sqrt(7e6 / 3e5), about 1.45
    // million.
    const double hp = std::round(below->hp * std::pow(above->hp / below->hp, way));
    const double power = below->power * std::pow(above->power / below->power, way);
    return {.hp = hp,
            .def = std::floor(hp / 100),
            .spd = 1 - 0.5f * static_cast<float>(floor - 1) / (last_floor - 1),
            .avoid = std::min(floor / 2, 40),
            .pass = std::round(0.3 * power),
            .atk = std::round(0.7 * power),
            .quorvel_lv = floor / 10,
            .allow_lv = floor,
            .avoid_ign = 0};
}

void load_boss(int floor) {
    const BossRow row = boss_exl2(floor);
    // Only the HP is weakened; the defence remains a hundredth of the full HP.
    keys::boss_hp.set(combat::weakened_hp(engine::to_big(row.hp)).get_str());
    keys::boss_def.set(engine::to_big(row.def).get_str());
    keys::boss_pass.set(engine::to_big(row.pass).get_str());
    keys::boss_atk.set(engine::to_big(row.atk).get_str());
    keys::boss_spd.set(row.spd);
    keys::boss_avoid.set(row.avoid);
    keys::boss_avdIgn.set(row.avoid_ign);
    keys::boss_quorvelLv.set(row.quorvel_lv);
    keys::boss_allowLv.set(row.allow_lv);
}

BigInt boss_hp() {
    return stored(keys::boss_hp);
}

BigInt boss_defence() {
    return combat::pierced_defence(stored(keys::boss_def));
}

BigInt boss_damage(const BigInt& hero_defence) {
    const BigInt arrow = stats::raised_by(keys::boss_allowLv.get() * 6, keys::boss_quorvelLv.get() * 10);
    const BigInt raw = arrow + stored(keys::boss_atk) + stored(keys::boss_pass);
    const BigInt defence = in_demon_tower(current_floor()) ? 0 : hero_defence;
    // A defence larger than the hit gives 0, not negative damage.
    return std::max<BigInt>(raw - stats::spec_def4(raw) - defence, 0);
}

int hero_dodge_chance() {
    if (forbids_dodging(current_floor())) return 0;
    const std::int64_t relics = player::relic_count(player::relic::C, evasion_relic);
    // 30 from the key and 20 relics make 70, which is cut to 65.
    return static_cast<int>(std::clamp<std::int64_t>(keys::quorvel_atk_avoid.get() + 2 * relics, 0, highest_evasion));
}

}  // namespace towers
