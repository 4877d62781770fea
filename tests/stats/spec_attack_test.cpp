/*
 * Compares the rules for attack, HP, defence, hit bonuses and number text with fixed figures. The
 * fixture tests set relic counts, levels and steps as keys, then call a rule that takes them from
 * the store. What a test has set stays in force for its later expectations, so the order of the
 * lines matters there. The tests of hit bonuses and number text use no store and pass everything
 * as arguments.
 */
#include "stats/spec_attack.h"

#include "player/relics.h"
#include "stats/number_text.h"
#include "support/scene_test.h"

namespace {

using namespace stats;
using namespace player::relic;
using Stats = RuleTest;

// A count replaces the earlier one and lasts until the test ends. A relic that must not affect a
// later figure has to be set back to 0.
void own(int grade, int kind, int count) {
    keys::artifact_cnt(grade, kind).set(count);
}

TEST_F(Stats, Attack) {
    EXPECT_EQ(totalJC(), 6);
    keys::allow_Lv.set(1000);
    keys::quorvelPassive_Lv.set(68);
    keys::quorvel_attack.set(1000);
    own(C, 7, 3);
    own(M, 0, 1);
    keys::ReDataType.set(1);
    EXPECT_EQ(spec_attack1(), 46'800);
    EXPECT_EQ(spec_attack1(Form::plain), 4);
    EXPECT_EQ(spec_attack2(), 98'800);

    // The division comes before the job step, and the two attacks are added before the transcendence.
    keys::quorvel_step.set(3);
    keys::chowor_num(4).set(25);
    // The 8 is the plain attack of 4 doubled by job step 3. 26 * 125 / 100 is 32.5, and integer
    // division leaves 32.
    EXPECT_EQ(totalJC(Form::plain), (8 + 18) * 125 / 100);
    // With the same levels and job step the opponent gets 4 * 2 * 150 / 100 = 12.
    EXPECT_EQ(opponent_base_attack(1000, 68, {3, 0}, 50), 12);

    own(L, 3, 1);
    own(L, 2, 1);
    EXPECT_EQ(spec_pass2(), 600'000);
}

TEST_F(Stats, JobSteps) {
    struct Case {
        player::Job job;
        int value;
        std::int64_t raised;
    };
    // Step 2 still leaves the value as it is and step 3 doubles it. Step 999 gives the same as
    // 140, so the table ends there instead of growing on.
    const Case cases[] = {
        {{2, 0}, 7, 7},       {{3, 0}, 7, 14},           {{20, 9}, 7, 392},         {{21, 0}, 1000, 71'000},
        {{72, 0}, 1, 18'001}, {{140, 0}, 1, 16'000'001}, {{140, 3}, 1, 21'296'001}, {{999, 0}, 1, 16'000'001}};
    for (const Case& c : cases) EXPECT_EQ(quorvel_stepUp(c.value, c.job), c.raised) << c.job.step;

    keys::quorvel_step.set(1);
    // Step 1 already doubles HP, while defence doubles only at step 2.
    EXPECT_EQ(spec_hp2(100), 200);
    EXPECT_EQ(spec_def2(100), 100);
    keys::quorvel_step.set(2);
    EXPECT_EQ(spec_def2(100), 200);
}

TEST_F(Stats, HpAndDefence) {
    keys::quorvel_HP_max.set(1500.7f);
    own(C, 5, 2);
    own(U, 4, 1);
    own(C, 3, 3);
    own(U, 8, 1);
    // This is 1500 * 12.168: the .7 of the stored float is dropped before the relics multiply it,
    // otherwise the result would be 18'260.
    EXPECT_EQ(spec_hp1(), 18'252);
    keys::quorvel_step.set(4);
    keys::chowor_num(1).set(200);
    keys::dungeon_effect(1).set(30);
    keys::dungeon_dragon_step(1).set(2);
    // Works out as 18'252 * 5 / 2 * 3 * 1.3 = 177'957, plus 13'689'000. The second part is gone
    // from the figure below, where dunDra1HP() is 0.
    EXPECT_EQ(getQuorvelHP(), 13'866'957);
    keys::dungeon1_dragon2_step.set(6);
    EXPECT_EQ(dunDra1HP(), 0);

    // The armour's HP is held to the int range; what the relics, job step and bonuses make of it is not.
    own(C, 5, 0);
    own(U, 4, 0);
    own(C, 3, 0);
    keys::quorvel_HP_max.set(1e12f);
    // The largest int, 2'147'483'647, times 1.5 for the one relic still owned, with the half
    // dropped.
    EXPECT_EQ(spec_hp1(), 3'221'225'470);
    EXPECT_EQ(getQuorvelHP(), BigInt(3'221'225'470) * 5 / 2 * 300 / 100 * 130 / 100);

    own(U, 8, 0);
    keys::quorvel_def_max.set(5000);
    own(C, 6, 2);
    own(U, 6, 1);
    own(B, 1, 3);
    own(SSS, 4, 1);
    EXPECT_EQ(spec_def1(), 26'448);
    keys::dungeon_dragon_step(2).set(5);
    keys::dungeon_effect(2).set(3500);
    EXPECT_EQ(spec_def3(100), 33'600);

    keys::pet1_cnt(3).set(4);
    own(U, 1, 7);
    EXPECT_EQ(spec_def4(1000), 220);
    keys::pet1_cnt(3).set(15);
    EXPECT_EQ(spec_def4(1000), 620);
}

TEST(HitBonuses, CriticalDragonsAndWaterSpirits) {
    EXPECT_EQ(critical(1000, {.ring_level = 1}), 1030);
    EXPECT_EQ(critical(1000, {.ring_level = 25, .ring_transcendence = 300, .dragon8 = 30}), 8850);
    EXPECT_EQ(critical(1000, {.ring_level = 0, .dragon8 = 30}), 5000);
    EXPECT_EQ(critical(1000, {.ring_level = 99, .dragon8 = 29}), 4750);

    EXPECT_EQ(dra6_damaage(199, {.dragon6 = 5}), 349);
    EXPECT_EQ(dra6_damaage(199, {.dragon6 = 11}), 895);
    // The first two cases agree: dragon6 counts up to 20, and dragon8 adds nothing here without
    // dragon7. With dragon7 at 30, 29 levels of dragon8 add 14'500, or 500 each, and the thirtieth
    // adds 5000. Water grade 53 is past the last one and leaves the damage at 1000.
    const std::pair<HitBonuses, int> cases[] = {{{.dragon6 = 20, .dragon8 = 30}, 10'500},
                                                {{.dragon6 = 77}, 10'500},
                                                {{.dragon6 = 20, .dragon7 = 30}, 19'500},
                                                {{.dragon6 = 20, .dragon7 = 30, .dragon8 = 29}, 34'000},
                                                {{.dragon6 = 20, .dragon7 = 30, .dragon8 = 30}, 39'000},
                                                {{.water_grade = 10}, 1500},
                                                {{.water_grade = 52}, 901'000},
                                                {{.water_grade = 53}, 1000}};
    for (const auto& [bonuses, damage] : cases) EXPECT_EQ(dra6_damaage(1000, bonuses), damage);
    EXPECT_EQ(dra6_damaage(1000, {.water_grade = 30}, 10), 2500);
    EXPECT_EQ(dra6_damaage(1000, {.water_grade = 12}, 15), 1000);
}

TEST(NumberText, TheFourForms) {
    struct Case {
        std::int64_t amount;
        const char* with_commas;
        const char* plain;
        const char* ten_thousands;
        const char* gold;
    };
    // The first two forms keep the highest unit and the one right below it, so 100'000'005 is just
    // 1억. The third counts in units of 만, which moves each amount one unit up.
    const Case cases[] = {
        {0, "0", "0", "0만", "0"},
        {1234, "1,234", "1234", "1234만", "1,234"},
        {-12'345, "-12,345", "-12345", "-12345만", "-12,345"},
        {10'000, "1만", "1만", "1억", "1만 0"},
        {12'345, "1만 2,345", "1만 2345", "1억 2345만", "1만 2345"},
        {99'999'999, "9999만 9,999", "9999만 9999", "9999억 9999만", "9999만 9999"},
        {100'000'005, "1억", "1억", "1조", "1억\n5"},
        {100'012'345, "1억 1만", "1억 1만", "1조 1억", "1억\n1만 2345"},
        {1'000'012'345'678, "1조", "1조", "1경", "1조 12345678"},
        {10'001'000'000'000'000, "1경 1조", "1경 1조", "1해 1경", "1경 1조 0"},
        {INT64_MAX, "922경 3372조", "922경 3372조", "922해 3372경", "922경 3372조 368억\n5477만 5807"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Bigint2str_rd(c.amount), c.with_commas);
        EXPECT_EQ(long2ustrD(c.amount), c.plain);
        EXPECT_EQ(Bigint2str(c.amount), c.ten_thousands);
        EXPECT_EQ(gold_text(c.amount), c.gold);
    }
    // 정 is 10^40 and the last unit, so larger amounts only get a longer number before it.
    // Bigint2str stops one unit earlier, at 간.
    EXPECT_EQ(Bigint2str_rd(BigInt("10005" + std::string(36, '0'))), "1정 5간");
    EXPECT_EQ(Bigint2str_rd(BigInt("1" + std::string(48, '0'))), "100000000정");
    EXPECT_EQ(Bigint2str(BigInt("1" + std::string(36, '0'))), "10000간");
}

}  // namespace
