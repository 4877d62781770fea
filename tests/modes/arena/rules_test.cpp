/*
 * Checks the arena's rules for reading an opponent, trading blows and sharing out rewards. Each
 * test writes the hero's side into the global keys, passes the opponent as a plain value and
 * compares exact figures. Where a blow depends on chance, the rolls are scripted beforehand and
 * used up in call order, so calls must not be reordered.
 */
#include "base/text.h"
#include "modes/arena/duel_rules.h"
#include "modes/arena/rewards.h"
#include "modes/combat/energy_bar.h"
#include "support/scene_test.h"

namespace {

using namespace arena;
using ArenaRules = RuleTest;

// Every field holds its own position.
std::vector<std::string> numbered_fields() {
    std::vector<std::string> fields;
    for (int at = 0; at < 36; ++at) fields.push_back(std::to_string(at));
    return fields;
}

TEST_F(ArenaRules, AnOpponentIsReadWholeOrNotAtAll) {
    // The closing line break must not spoil the last field, which is read back as the 35 of the
    // job.
    const auto enemy = parse_enemy_info(base::join(numbered_fields()) + "\n");
    ASSERT_TRUE(enemy);
    EXPECT_THAT(enemy->dragons.counts, testing::ElementsAre(12, 13, 14, 22, 23, 27, 33, 34));
    EXPECT_EQ(enemy->job, (player::Job{15, 35}));

    // Fields 25 and 26 are flags and accept any text, while a bad number elsewhere rejects the
    // record. Cutting the list to fewer than 36 fields rejects it too.
    for (int at = 1; at < 36; ++at) {
        auto fields = numbered_fields();
        fields[at] = "x";
        EXPECT_EQ(parse_enemy_info(base::join(fields)).has_value(), at == 25 || at == 26) << at;
        fields.resize(at);
        EXPECT_FALSE(parse_enemy_info(base::join(fields))) << at;
    }
}

TEST_F(ArenaRules, OldStatisticsChangeUnitAfterTheDragonCut) {
    keys::ReDataType.set(1);
    keys::pet1_cnt(5).set(15);
    auto fields = numbered_fields();
    fields[4] = "123456789";
    fields[26] = "false";
    // Three quarters of 123456789 is 92592591.75, expected here as 92592592. With field 25 also
    // "false", a ten-thousandth of that remains, 9259.26, and the fraction is dropped.
    EXPECT_EQ(parse_enemy_info(base::join(fields))->hp, 92'592'592);
    fields[25] = "false";
    EXPECT_EQ(parse_enemy_info(base::join(fields))->hp, 9259);
}

TEST_F(ArenaRules, DragonsAddUpToAFigure) {
    const std::pair<int, int> steps[] = {{0, 0}, {10, 1}, {11, 2}, {120, 7}, {121, 8}, {150, 8}, {151, 0}, {-1, 0}};
    // The total is split over two entries, so reading a single count would give a wrong step.
    for (const auto& [total, step] : steps) EXPECT_EQ((Dragons{{total - 3, 0, 3}}.getDraStep()), step) << total;
}

TEST_F(ArenaRules, TheBarMovesInWholePercent) {
    // Halves are the delicate cases: 54.5 percent becomes 54 for the enemy but 55 for the hero,
    // and 57.5 becomes 58 and 57. The two functions therefore cannot stand in for each other.
    const std::tuple<int, float, float> cases[] = {
        {500, 0, 0},    {501, 0.01f, 0.01f}, {2500, 0.02f, 0.02f}, {54'500, 0.54f, 0.55f}, {57'500, 0.58f, 0.57f},
        {900'000, 1, 1}};
    for (const auto& [damage, enemy, hero] : cases) {
        EXPECT_EQ(enemy_bar_loss(damage, 100'000), enemy) << damage;
        EXPECT_EQ(hero_bar_loss(damage, 100'000), hero) << damage;
    }
    // An empty maximum must give a plain share and not the result of dividing by zero.
    EXPECT_EQ(hero_bar_loss(1, 0), 1);
    EXPECT_EQ(enemy_bar_loss(0, 0), 0);

    keys::engel_power.set(1);
    EXPECT_EQ(combat::angel_heal_share(1001), 0.1f);
    EXPECT_EQ(combat::angel_heal_share(0), 0);
}

TEST_F(ArenaRules, TheSidesDifferInDodgeAndMultiShots) {
    keys::quorvel_atk_avoid.set(76);
    keys::quorvel_step.set(140);
    keys::pet1_cnt(6).set(10);
    EXPECT_EQ(hero_dodge_chance({}), 70);
    EXPECT_EQ(hero_dodge_chance({.ignore_avoid = 1}), 75);
    const EnemyInfo enemy{.avoid = 100, .job = {140}, .dragons = {{0, 0, 0, 0, 0, 20}}};
    EXPECT_EQ(enemy_dodge_chance(enemy), 100);
    EXPECT_EQ(hero_shot_chances(enemy), (combat::ShotChances{10, 10, 80}));
    EXPECT_EQ(enemy_shot_chances(enemy), (combat::ShotChances{50, 50, 50}));
}

TEST_F(ArenaRules, ABlowPassesDefenceAndThenTheDefendersCut) {
    keys::quorvel_attack.set(994);
    keys::quorvel_def_max.set(200);
    keys::pet1_cnt(3).set(2);
    keys::pet1_cnt(4).set(10);
    const EnemyInfo enemy{.def = 100,
                          .pass = 400,
                          .attack = 600,
                          .def_dcre = 10.9f,
                          .attack_dcre = 5.9f,
                          .headShot = 1,
                          .dragons = {{0, 0, 10, 0, 5}}};
    random.script({16, 15, 2, 1});
    // Defence comes off once per blow and before the percentage: 2 * 1000 - 100 is 1900, then 35
    // percent is 665. Cutting first would give 600. The second and fourth blows are tenfold, as in
    // 3 * 10 * 1000 - 150 = 29850.
    EXPECT_EQ(hit_enemy(2, enemy).damage, 1900 * 35 / 100);
    EXPECT_EQ(hit_enemy(1, enemy).damage, 9900 * 35 / 100);
    EXPECT_EQ(hit_hero(1, enemy).damage, 850 * 90 / 100);
    EXPECT_EQ(hit_hero(3, enemy).damage, 29'850 * 90 / 100);
}

TEST_F(ArenaRules, AccessoryLevelsOffTheTableAreHarmless) {
    random.script({15, 100, 1, 100});
    const Dragons full_eighth{{0, 0, 0, 0, 0, 0, 0, 30}};
    EXPECT_EQ(hit_hero(1, {.attack = 100, .dragons = full_eighth}).damage, 500);
    EXPECT_EQ(hit_hero(1, {.attack = 100, .necklace_level = 999, .ring_level = 999}).damage, 185);
}

TEST_F(ArenaRules, SpoilsFollowTheDegreesAndTheSteps) {
    struct Case {
        int own, enemy, point_step, gem_step, won, diamonds;
        // The last case loses 2147483652 points, which is more than an int can hold.
        std::int64_t lost;
    };
    // A loss costs 5 plus own degree minus the enemy's, and at least 1: 20 against 18 costs 7.
    // Negative degrees count as 0, so -8 against 3 costs 2.
    for (const Case& c : {Case{3, 7, 4, 0, 90, 5, -1},
                          {20, 18, 4, 6, 50, 75, -7},
                          {12, 20, 0, 1, 8, 20, -1},
                          {5, 5, -3, -3, 5, 3, -5},
                          {16, 19, 99, 99, 400, 360, -2},
                          // Degrees that the server may send but that no table holds.
                          {0, 22, 0, 0, 20, 5, -1},
                          {30, 0, 0, 0, 5, 3, -35},
                          {-8, 3, 0, 0, 8, 5, -2},
                          {INT_MIN, INT_MAX, 0, 0, 20, 5, -1},
                          {INT_MAX, INT_MIN, 0, 0, 5, 3, -2'147'483'652}}) {
        keys::seltedPvpScore.set(c.point_step);
        keys::pvp_dia_step.set(c.gem_step);
        EXPECT_EQ(spoils_of_win(c.own, c.enemy).points, c.won) << c.own;
        EXPECT_EQ(spoils_of_win(c.own, c.enemy).diamonds, c.diamonds) << c.own;
        EXPECT_EQ(spoils_of_loss(c.own, c.enemy).points, c.lost) << c.own;
    }
    keys::pvp_dia_step.set(0);
    // Set only after the loop, because it changes the diamonds: an even match now brings 6, not 3.
    keys::pvp_rwd_step.set(2);
    EXPECT_EQ(spoils_of_win(1, 1).diamonds, 6);
}

}  // namespace
