/*
 * Works out the numbers of an arena duel from the opponent's record and the hero's stored stats:
 * shooting speed and shot chances, dodge chances, what an arrow does and how much of a bar it
 * takes. Nothing is kept between calls. A hit is rolled first, then its damage is computed in
 * BigInt, cut by the defender's bonuses and floored at 0. Turning that damage into a fraction of
 * the bar is a separate step.
 */
#include "modes/arena/duel_rules.h"

#include <algorithm>
#include <cmath>

#include "player/keys.h"
#include "player/relics.h"

namespace arena {
namespace {

constexpr stats::Form arena_form = stats::Form::plain;
constexpr int bar_steps = 100'000;

// The result may be negative, as nothing is clamped here. A chance of 50 becomes 38 at dragon 4
// and -20 at dragon 20; above 20 it is 0.
int dra6_buf(int chance, int dragon6) {
    if (dragon6 > 20) return 0;
    return chance - (dragon6 == 20 ? 70 : 3 * std::max(dragon6, 0));
}

// What the defender's dragon 5 takes off the headshot chance.
int headshot_cut(int dragon5) {
    return dragon5 < 20 ? 3 * dragon5 : dragon5 == 20 ? 72 : dragon5;
}

// Multiplies before the integer division, so small fractions survive: 1 of 3 HP gives 33333 steps.
// HP below 1 counts as 1, and the cap keeps the value small enough for an exact double.
double steps_taken(const BigInt& damage, const BigInt& hp) {
    return std::min<BigInt>(damage * bar_steps / std::max<BigInt>(hp, 1), bar_steps).get_d();
}

// Halves go to the even neighbour.
float whole_percent(double percent) {
    return static_cast<float>(std::nearbyint(percent) / 100);
}

}  // namespace

float enemy_fire_interval(const EnemyInfo& enemy) {
    return combat::fire_interval(enemy.spdAk, enemy.dragons(1), enemy.dragons(2), enemy.job.step);
}

combat::ShotChances hero_shot_chances(const EnemyInfo& enemy) {
    combat::ShotChances chances = combat::hero_shot_chances();
    for (int* chance : {&chances.doubleShot, &chances.tripleShot}) *chance = dra6_buf(*chance, enemy.dragons(6));
    return chances;
}

combat::ShotChances enemy_shot_chances(const EnemyInfo& enemy) {
    combat::ShotChances chances = combat::shot_chances(enemy.job.step, enemy.allowLv);
    for (int* chance : {&chances.doubleShot, &chances.tripleShot, &chances.quadrupleShot}) {
        *chance = dra6_buf(*chance, keys::pet1_cnt(6).get());
    }
    return chances;
}

int hero_avoid() {
    return keys::quorvel_atk_avoid.get() + 2 * player::relic_count(player::relic::C, 4);
}

// 75 still stands, but 76 and above fall back to 70.
int hero_dodge_chance(const EnemyInfo& enemy) {
    const int chance = hero_avoid() - enemy.ignore_avoid;
    return chance > 75 ? 70 : chance;
}

int enemy_dodge_chance(const EnemyInfo& enemy) {
    return combat::dodge_against_hero(enemy.avoid);
}

Blow hit_enemy(int size, const EnemyInfo& enemy) {
    combat::HitChances chances = combat::hero_hit_chances();
    chances.headshot -= headshot_cut(enemy.dragons(5));
    const combat::Hit hit = combat::roll_hit(size, chances);
    const BigInt damage = combat::hit_damage(hit, stats::totalJC(arena_form), combat::pierced_defence(enemy.def),
                                             stats::hero_bonuses(), enemy.dragons(7));
    // The percentages add up: dragon 3 at 9 gives 45, from 10 on 60, and attack_dcre loses its
    // fraction. A total above 100 would turn the damage negative, hence the floor at 0.
    const int cut = (enemy.dragons(3) < 10 ? 5 * enemy.dragons(3) : 60) + static_cast<int>(enemy.attack_dcre);
    return {hit, std::max<BigInt>(damage - damage * cut / 100, 0)};
}

Blow hit_hero(int size, const EnemyInfo& enemy) {
    const Dragons own = Dragons::of_hero();
    const combat::Hit hit = combat::roll_hit(
        size, {.critical = combat::critical_chance(enemy.necklace_level, enemy.ring_level, enemy.dragons(8)),
               .headshot = enemy.headShot - static_cast<float>(headshot_cut(own(5)))});
    const BigInt attack =
        stats::opponent_base_attack(enemy.allowLv, enemy.quorvelLv, enemy.job, enemy.bow_transcendence) + enemy.attack +
        enemy.pass;
    const int ignored = static_cast<int>(enemy.def_dcre) + combat::defence_ignored(0, enemy.dragons(5));
    const BigInt defence = combat::pierced_defence(stats::getQuorvelDEF(arena_form), ignored);
    const BigInt damage = combat::hit_damage(hit, attack, defence, enemy.bonuses(), own(7));
    return {hit, std::max<BigInt>(damage - stats::spec_def4(damage), 0)};
}

float enemy_bar_loss(const BigInt& damage, const BigInt& hp) {
    return whole_percent(steps_taken(damage, hp) / (bar_steps / 100.0));
}

// Dividing first can land just below a half: 575 damage of 1000 HP gives 57 percent here, while
// enemy_bar_loss() gets exactly 57.5 and rounds to 58.
float hero_bar_loss(const BigInt& damage, const BigInt& hp) {
    return whole_percent(steps_taken(damage, hp) / bar_steps * 100);
}

}  // namespace arena
