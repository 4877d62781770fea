#pragma once

#include "modes/arena/records.h"
#include "modes/combat/hit.h"
#include "modes/combat/shots.h"

// How the two bowmen shoot at each other. The sides are alike but not equal, and the differences are balance.
namespace arena {

struct Blow {
    combat::Hit hit;
    BigInt damage;
};

float enemy_fire_interval(const EnemyInfo& enemy);
// Each side's dragon 6 lowers the other's chances, except that of the hero's quadruple shot.
combat::ShotChances hero_shot_chances(const EnemyInfo& enemy);
combat::ShotChances enemy_shot_chances(const EnemyInfo& enemy);

// In percent, with the relics.
int hero_avoid();
int hero_dodge_chance(const EnemyInfo& enemy);
int enemy_dodge_chance(const EnemyInfo& enemy);

// An arrow of that size that was not dodged. Both draw the critical and the headshot roll.
Blow hit_enemy(int size, const EnemyInfo& enemy);
Blow hit_hero(int size, const EnemyInfo& enemy);

// The share of the bar that a hit takes: whole percent, so half a percent or less moves nothing.
// The two round a few ties differently.
float enemy_bar_loss(const BigInt& damage, const BigInt& hp);
float hero_bar_loss(const BigInt& damage, const BigInt& hp);

}  // namespace arena
