#pragma once

#include "engine/big_int.h"
#include "player/job.h"

// The one set of formulas for the hero's strength. Every function reads the store afresh. A product is always formed
// in full before it is divided, every division truncates, and the order of the steps is part of the formula.
namespace stats {

using engine::BigInt;

// In the arena a strong hero's first stages count in units of 10,000 ("ReDataType"); everywhere else they do not.
enum class Form { rd, plain };

// The first stages: equipment and relics.
BigInt spec_attack1(Form form = Form::rd);  // from the arrow level and the passive
BigInt spec_attack2(Form form = Form::rd);  // from the bow
BigInt spec_pass2(Form form = Form::rd);
BigInt spec_hp1(Form form = Form::rd);
BigInt spec_def1(Form form = Form::rd);

// The second stages: job step and promotions. They act from step 3 on attack, from 1 on HP and from 2 on defence.
BigInt quorvel_stepUp(const BigInt& attack, player::Job job = player::hero_job());
BigInt spec_hp2(const BigInt& hp);
BigInt spec_def2(const BigInt& defence);

// The third stages: transcendence, and the dungeons' spirits and dragon gear.
BigInt spec_attack3(const BigInt& attack);
BigInt spec_pass3(const BigInt& penetration);
BigInt spec_hp3(const BigInt& hp);
BigInt spec_def3(const BigInt& defence);
int dunDra1HP();
int dunDra2DEF();

// All three stages.
BigInt totalAtkJC(Form form = Form::rd);
BigInt totalPassJC(Form form = Form::rd);
// The two together: what an arrow starts from.
BigInt totalJC(Form form = Form::rd);
BigInt getQuorvelHP(Form form = Form::rd);
BigInt getQuorvelDEF(Form form = Form::rd);
inline BigInt getQuorvelATK() {
    return totalJC();
}

// The part of a hit on the hero that is cancelled. It can exceed the hit.
BigInt spec_def4(const BigInt& hit);

// What raises the damage of a bowman's hits: the hero's own, or an arena opponent's as the server sent them.
struct HitBonuses {
    int ring_level = 0;
    int ring_transcendence = 0;
    int dragon6 = 0;
    int dragon7 = 0;
    int dragon8 = 0;
    int water_grade = 0;
};
HitBonuses hero_bonuses();

BigInt critical(const BigInt& total, const HitBonuses& attacker = hero_bonuses());
// The dragons' bonus and then the water spirit's. In the arena the defender's dragon 7 lowers the spirit's grade.
BigInt dra6_damaage(const BigInt& damage, const HitBonuses& attacker = hero_bonuses(), int defender_dragon7 = 0);
BigInt dun3_effect(const BigInt& damage, int water_grade);
int water_spirit_percent(int grade);

// An arena opponent's base attack through all three stages, in the plain form.
BigInt opponent_base_attack(int arrow_level, int passive_level, player::Job job, int transcendence);

// Decides "ReDataType": 1 once HP, defence and attack have all reached 100,000.
void isReDataType();

// value + value × percent / 100
BigInt raised_by(const BigInt& value, const BigInt& percent);

}  // namespace stats
