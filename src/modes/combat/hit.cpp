/*
 * Holds the arithmetic of a hit: the chances, the rolls, the damage and what weakens a defender.
 * Chances come from equipment, relics and dragons; roll_hit turns them into a Hit, and hit_damage
 * turns that into a number. The functions that take plain counts serve either side, while those
 * that read the store are for the hero.
 */
#include "modes/combat/hit.h"

#include <algorithm>

#include "engine/random.h"
#include "player/dragons.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/relics.h"

namespace combat {
namespace {

using namespace player::relic;
using player::relic_count;

// Kinds of relics: the first two of grade U, the last of grades B to SS.
constexpr int piercing_relic = 0;
constexpr int headshot_relic = 3;
constexpr int aiming_relic = 4;

int roll() {
    return engine::random_int(1, 101);
}

}  // namespace

int critical_chance(int necklace_level, int ring_level, int dragon8) {
    // The necklace counts only with a ring of level 1 or more; a full dragon 8 adds its 15 without
    // either.
    return (ring_level >= 1 ? player::accessory_effect(necklace_level) : 0) +
           (player::is_full_dragon(8, dragon8) ? 15 : 0);
}

double headshot_chance(int relics, int dragon4) {
    return relics * 0.1 + dragon4 * 3.0;
}

HitChances hero_hit_chances() {
    return {.critical = critical_chance(keys::pvp_intNowLv(player::piece::necklace).get(),
                                        keys::pvp_intNowLv(player::piece::ring).get(), keys::pet1_cnt(8).get()),
            .headshot = headshot_chance(relic_count(U, headshot_relic), keys::pet1_cnt(4).get())};
}

Hit roll_hit(int size, const HitChances& chances) {
    const bool critical = chances.critical > 0 && roll() <= chances.critical;
    // The roll is a whole number, so a fraction adds nothing: 8.5 works as 8.
    return {.size = size, .critical = critical, .headshot = roll() <= chances.headshot};
}

BigInt hit_damage(const Hit& hit, const BigInt& attack, const BigInt& defence, const stats::HitBonuses& attacker,
                  int defender_dragon7) {
    const BigInt base = hit.critical ? stats::critical(attack, attacker) : attack;
    BigInt damage = stats::dra6_damaage(base * hit.size, attacker, defender_dragon7);
    // The tenfold comes before defence is taken off: 300 against 500 does nothing, but a headshot
    // leaves 2500.
    if (hit.headshot) damage *= 10;
    return std::max<BigInt>(damage - defence, 0);
}

int defence_ignored(int relics, int dragon5) {
    // The half is rounded down: 7 relics and 12 dragons give 3 + 30 = 33.
    return relics / 2 + 3 * std::min(dragon5, 10);
}

int hero_defence_ignored() {
    return defence_ignored(relic_count(U, piercing_relic), keys::pet1_cnt(5).get());
}

BigInt pierced_defence(const BigInt& defence, int percent_ignored) {
    return defence - defence * percent_ignored / 100;
}

BigInt hp_after_dragon5(const BigInt& hp, int dragon5) {
    // 10 dragons cut nothing, 11 cut 5%, 19 cut 45% and 20 cut 90%.
    const int percent = dragon5 <= 10 ? 0 : dragon5 < 20 ? (dragon5 - 10) * 5 : dragon5 == 20 ? 90 : dragon5;
    return hp - hp * percent / 100;
}

BigInt weakened_hp(const BigInt& hp) {
    // The floor of 1 keeps a target from starting with no HP.
    return std::max<BigInt>(hp_after_dragon5(hp, keys::pet1_cnt(5).get()), 1);
}

int dodge_against_hero(int chance) {
    // The result may fall below 0; roll_dodge then fails, as its roll is at least 1.
    return chance - 2 * relic_count(B, aiming_relic) - 4 * relic_count(A, aiming_relic) -
           8 * relic_count(S, aiming_relic) - 10 * relic_count(SS, aiming_relic);
}

bool roll_dodge(int chance) {
    return roll() <= chance;
}

}  // namespace combat
