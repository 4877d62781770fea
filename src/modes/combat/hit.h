#pragma once

#include "engine/big_int.h"
#include "stats/spec_attack.h"

// What an arrow does when it arrives. A mode strings together the steps that it has:
//
//   if (roll_dodge(dodge_against_hero(avoid))) return ...;
//   const Hit hit = roll_hit(size);
//   const BigInt damage = hit_damage(hit, stats::totalJC(), pierced_defence(defence));
//   if (bar.take(damage, hp)) ...   // energy_bar.h; hit_effects.h and hit_texts.h show it
//
// Every default argument is the hero's value, read from the store; pass an opponent's in its place.
namespace combat {

using engine::BigInt;

struct Hit {
    int size = 1;  // of the shot, 1 to 4
    bool critical = false;
    bool headshot = false;
};

// In percent.
struct HitChances {
    int critical = 0;
    double headshot = 0;  // compared unrounded, so less than 1 is none
};

// The necklace counts only together with a ring; a full dragon 8 adds its share in any case.
int critical_chance(int necklace_level, int ring_level, int dragon8);
double headshot_chance(int relics, int dragon4);
HitChances hero_hit_chances();

// Draws the critical roll, unless there is no chance of one, and then the headshot roll.
Hit roll_hit(int size, const HitChances& chances = hero_hit_chances());

// Critical bonus, shot size, dragons and water spirit, ten times for a headshot, less the defence; never below 0.
BigInt hit_damage(const Hit& hit, const BigInt& attack, const BigInt& defence = 0,
                  const stats::HitBonuses& attacker = stats::hero_bonuses(), int defender_dragon7 = 0);

// The percent of a defence that the attacker's relics and dragon 5 ignore.
int defence_ignored(int relics, int dragon5);
int hero_defence_ignored();
BigInt pierced_defence(const BigInt& defence, int percent_ignored = hero_defence_ignored());

// What the attacker's dragon 5 leaves of an HP.
BigInt hp_after_dragon5(const BigInt& hp, int dragon5);
// A monster's HP after the cut by the hero's dragon 5; at least 1.
BigInt weakened_hp(const BigInt& hp);

// A dodge chance in percent, less what the hero's relics take off it.
int dodge_against_hero(int chance);
bool roll_dodge(int chance);

}  // namespace combat
