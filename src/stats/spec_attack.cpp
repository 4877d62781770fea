/*
 * Computes the hero's attack, penetration, HP and defence in three stages, and the bonuses that
 * raise or cancel a hit. A value starts from a saved statistic plus relics, passes through the job
 * step and promotions, and ends with transcendence and dungeon percentages. The total and
 * getQuorvel functions chain these stages in that fixed order. isReDataType stores a flag from the
 * finished totals, and in_form reads it back when a first stage is asked for in the plain form.
 */
#include "stats/spec_attack.h"

#include <algorithm>
#include <array>
#include <span>

#include "player/dragons.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/relics.h"

namespace stats {
namespace {

using namespace player::relic;
namespace transcendence = player::transcendence;

struct RelicSlot {
    int grade;
    int kind;
    int bonus;  // for each relic
};

// What the relics add to one statistic. Grades C to SS share one layout and one pair of ladders.
struct RelicRule {
    // For grades C to SS, the kind whose relics add a fixed amount; percent_kind is the one that
    // adds percent. The two lists hold the higher grades, where kinds and bonuses follow no common
    // pattern.
    int flat_kind;
    int percent_kind;
    std::vector<RelicSlot> more_flat;
    std::vector<RelicSlot> more_percent;
};

// Bonus for each relic, indexed by grade minus C, so there must be one entry for each grade from C
// to SS.
constexpr std::array flat_ladder = {100, 500, 700, 1200, 1700};
constexpr std::array percent_ladder = {2, 8, 10, 15, 20};

const RelicRule attack_relics = {7,
                                 0,
                                 {{SSS, 7, 20'000}, {L, 3, 100'000}, {L, 4, 200'000}, {M, 2, 1'500'000}},
                                 {{SSS, 0, 100}, {SSS, 4, 50}, {L, 0, 1000}, {L, 2, 500}, {M, 0, 7500}}};
const RelicRule penetration_relics = {8,
                                      2,
                                      {{SSS, 8, 20'000}, {L, 3, 100'000}, {L, 5, 200'000}, {M, 3, 1'500'000}},
                                      {{SSS, 2, 100}, {L, 1, 1000}, {L, 2, 500}, {M, 1, 7500}}};
const RelicRule hp_relics = {5, 3, {{U, 4, 10'000}, {SSS, 5, 20'000}}, {{U, 5, 100}, {U, 8, 50}, {SSS, 3, 100}}};
// A relic may serve two statistics: U kind 8 is also in hp_relics, and SSS kind 4 also in
// attack_relics.
const RelicRule defence_relics = {
    6, 1, {{U, 6, 10'000}, {SSS, 6, 20'000}}, {{U, 2, 100}, {U, 7, 100}, {U, 8, 50}, {SSS, 1, 100}, {SSS, 4, 50}}};

// Two relics of grade C and one of the next grade give 2 × 100 + 500 = 700 on the flat ladder.
std::int64_t relic_sum(int kind, std::span<const int> ladder, const std::vector<RelicSlot>& more) {
    std::int64_t sum = 0;
    for (int grade = C; grade <= SS; ++grade) sum += std::int64_t{player::relic_count(grade, kind)} * ladder[grade - C];
    for (const RelicSlot& slot : more) sum += std::int64_t{player::relic_count(slot.grade, slot.kind)} * slot.bonus;
    return sum;
}

// Only the plain form is ever divided, and only while the flag is 1; rd returns the value as it
// is.
BigInt in_form(const BigInt& value, Form form) {
    return form == Form::plain && keys::ReDataType.get() == 1 ? BigInt(value / 10'000) : value;
}

// Flat bonuses go in before the percentage, which therefore raises them too: base 1000 with 500
// flat and 10 percent gives 1650. The change of units comes last, so its truncation doesn't touch
// the relic sums.
BigInt with_relics(int base, const RelicRule& rule, Form form) {
    const BigInt flat = base + relic_sum(rule.flat_kind, flat_ladder, rule.more_flat);
    return in_form(raised_by(flat, relic_sum(rule.percent_kind, percent_ladder, rule.more_percent)), form);
}

// Arrow level 10 with passive level 3 gives 60 raised by 30 percent, which is 78.
BigInt base_attack(int arrow_level, int passive_level, Form form) {
    return in_form(raised_by(BigInt(arrow_level) * 6, BigInt(passive_level) * 10), form);
}

BigInt with_job(const BigInt& value, player::Job job, int first_step) {
    // Far beyond anything that play reaches; a wild count from a server must not stall the game.
    constexpr int most_promotions = 10'000;
    // Below the first step the promotions are skipped as well.
    if (job.step < first_step) return value;
    BigInt raised = raised_by(value, player::job_step_percent(job.step));
    // Truncates after each promotion, so the loop can't be folded into one power: 105 becomes 115
    // and then 126, while a single 21 percent would give 127.
    for (int n = 0; job.promoted() && n < std::min(job.promotions, most_promotions); ++n) raised = raised * 110 / 100;
    return raised;
}

BigInt scaled(const BigInt& value, std::int64_t extra_percent) {
    return value * (extra_percent + 100) / 100;
}

int by_level(const std::array<int, 5>& percents, int level) {
    return level >= 1 && level <= 5 ? percents[level - 1] : 0;
}

// The later dragons count only once the earlier ones are far enough: dragon 7 needs twenty of
// dragon 6, and dragon 8 also needs at least one dragon 7.
BigInt with_dragons(const BigInt& damage, const HitBonuses& owner) {
    const int count = owner.dragon6;
    if (count <= 0) return damage;
    // The first ten steps divide before they multiply.
    if (count <= 10) return damage + damage / 100 * (30 * count);
    // Runs from 350 percent at 11 to 750 at 19; the twentieth jumps to 950.
    if (count < 20) return raised_by(damage, 50 * count - 200);
    if (owner.dragon7 < 1) return raised_by(damage, 950);
    if (owner.dragon8 < 1) return raised_by(damage, 950 + 30 * BigInt(owner.dragon7));
    // From the first dragon 8 on, the number of dragon 7 no longer matters: one dragon 8 gives
    // 1900 percent unless that is already full.
    return raised_by(damage, player::is_full_dragon(8, owner.dragon8) ? 3800 : 1850 + 50 * std::int64_t{owner.dragon8});
}

}  // namespace

BigInt raised_by(const BigInt& value, const BigInt& percent) {
    return value + value * percent / 100;
}

BigInt spec_attack1(Form form) {
    return base_attack(keys::allow_Lv.get_or(1), keys::quorvelPassive_Lv.get_or(1), form);
}

BigInt spec_attack2(Form form) {
    return with_relics(keys::quorvel_attack.get(), attack_relics, form);
}

BigInt spec_pass2(Form form) {
    return with_relics(keys::quorvel_pass.get(), penetration_relics, form);
}

BigInt spec_hp1(Form form) {
    // Read as an int, the stored float is truncated and held within range.
    return with_relics(engine::Key<int>(keys::quorvel_HP_max.name()).get(), hp_relics, form);
}

BigInt spec_def1(Form form) {
    return with_relics(keys::quorvel_def_max.get(), defence_relics, form);
}

// Penetration passes through here too, so it shares the attack's first step of 3.
BigInt quorvel_stepUp(const BigInt& attack, player::Job job) {
    return with_job(attack, job, 3);
}

BigInt spec_hp2(const BigInt& hp) {
    return with_job(hp, player::hero_job(), 1);
}

BigInt spec_def2(const BigInt& defence) {
    return with_job(defence, player::hero_job(), 2);
}

BigInt spec_attack3(const BigInt& attack) {
    return scaled(attack, keys::chowor_num(transcendence::bow).get());
}

BigInt spec_pass3(const BigInt& penetration) {
    return scaled(penetration, keys::chowor_num(transcendence::arrow).get());
}

// Armour and dungeon are applied one after the other and so compound: 1000 HP with 10 and then 20
// percent gives 1320, not 1300. The dungeon's effect and its dragon gear are added together first.
BigInt spec_hp3(const BigInt& hp) {
    return scaled(scaled(hp, keys::chowor_num(transcendence::armour).get()),
                  std::int64_t{keys::dungeon_effect(1).get()} + dunDra1HP());
}

BigInt spec_def3(const BigInt& defence) {
    return scaled(scaled(defence, keys::chowor_num(transcendence::helmet).get()),
                  std::int64_t{keys::dungeon_effect(2).get()} + dunDra2DEF());
}

int dunDra1HP() {
    const int awakening = keys::dungeon1_dragon2_step.get();
    // Awakening replaces the ordinary dragon step instead of adding to it.
    if (awakening != 0) return by_level({40'000, 45'000, 50'000, 60'000, 80'000}, awakening);
    return by_level({5000, 10'000, 15'000, 25'000, 35'000}, keys::dungeon_dragon_step(1).get());
}

int dunDra2DEF() {
    return by_level({3000, 7000, 12'000, 20'000, 30'000}, keys::dungeon_dragon_step(2).get());
}

// The bow's and the arrow's parts are stepped up separately, each with its own truncation, and
// only their sum gets the transcendence.
BigInt totalAtkJC(Form form) {
    return spec_attack3(quorvel_stepUp(spec_attack2(form)) + quorvel_stepUp(spec_attack1(form)));
}

BigInt totalPassJC(Form form) {
    return spec_pass3(quorvel_stepUp(spec_pass2(form)));
}

BigInt totalJC(Form form) {
    return totalPassJC(form) + totalAtkJC(form);
}

BigInt getQuorvelHP(Form form) {
    return spec_hp3(spec_hp2(spec_hp1(form)));
}

BigInt getQuorvelDEF(Form form) {
    return spec_def3(spec_def2(spec_def1(form)));
}

BigInt spec_def4(const BigInt& hit) {
    keys::pet1_cnt(3).init();
    const std::int64_t dragons = keys::pet1_cnt(3).get();
    const std::int64_t relics = player::relic_count(U, 1);
    // Dragons cancel 5 percent each up to nine, and 60 from the tenth on. Relics give 3 percent
    // for every ten, truncated: four dragons and ten relics cancel 23 percent, or 230 of a hit of
    // 1000.
    return hit * ((dragons >= 10 ? 60 : dragons * 5) + relics * 3 / 10) / 100;
}

HitBonuses hero_bonuses() {
    return {.ring_level = keys::pvp_intNowLv(player::piece::ring).get(),
            .ring_transcendence = keys::chowor_num(transcendence::ring).get(),
            .dragon6 = keys::pet1_cnt(6).get(),
            .dragon7 = keys::pet1_cnt(7).get(),
            .dragon8 = keys::pet1_cnt(8).get(),
            .water_grade = keys::dungeon3_effect_step.get()};
}

// The three bonuses are summed into one percentage, so they don't compound. Negative counts are
// held at 0 and can't lower the hit.
BigInt critical(const BigInt& total, const HitBonuses& attacker) {
    const std::int64_t dragon =
        player::is_full_dragon(8, attacker.dragon8) ? 400 : std::int64_t{std::max(0, attacker.dragon8)} * 10;
    return raised_by(total,
                     dragon + player::accessory_effect(attacker.ring_level) + std::max(0, attacker.ring_transcendence));
}

BigInt dra6_damaage(const BigInt& damage, const HitBonuses& attacker, int defender_dragon7) {
    // Both sides are floored before the subtraction, so a negative dragon count can't raise the
    // grade. The difference may still be negative, which the first band turns into 0 percent.
    const int grade = std::max(0, attacker.water_grade) - std::max(0, defender_dragon7);
    return dun3_effect(with_dragons(damage, attacker), grade);
}

BigInt dun3_effect(const BigInt& damage, int water_grade) {
    return raised_by(damage, water_spirit_percent(water_grade));
}

int water_spirit_percent(int grade) {
    struct Band {
        int last_grade;
        int per_grade;
        int less;
    };
    // The first band that reaches the grade applies, so they must stay in ascending order. Grade
    // 25 falls in the band up to 30 and gives 50 × 25 - 850 = 400 percent; a grade above 52 gives
    // 0.
    constexpr Band bands[] = {{0, 0, 0},       {10, 5, 0},         {20, 10, 50},          {30, 50, 850},
                              {40, 150, 3850}, {48, 1000, 38'000}, {50, 10'000, 470'000}, {52, 30'000, 1'470'000}};
    for (const Band& band : bands) {
        if (grade <= band.last_grade) return band.per_grade * grade - band.less;
    }
    return 0;
}

// The plain form looks at the hero's own flag, so the opponent's attack is in the same units as
// the hero's plain values.
BigInt opponent_base_attack(int arrow_level, int passive_level, player::Job job, int transcendence) {
    return scaled(quorvel_stepUp(base_attack(arrow_level, passive_level, Form::plain), job), transcendence);
}

void isReDataType() {
    constexpr int threshold = 100'000;
    // The totals are taken in the default rd form, which ignores the flag, so the outcome doesn't
    // depend on the flag's previous value.
    keys::ReDataType.set(
        getQuorvelHP() >= threshold && getQuorvelDEF() >= threshold && getQuorvelATK() >= threshold ? 1 : 0);
}

}  // namespace stats
