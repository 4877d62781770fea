/*
 * Tests the rules of equipment levels without any window: what a level writes for combat, what an
 * attempt costs and yields, how totals are shown and which pass a player has reached. Levels run
 * up to 25 in tiers of five, and moving to the next tier is an evolution with its own price. The
 * tests set levels, stones and currency through keys, script the draws, then read the results back
 * from the keys and the statistics functions that share them.
 */
#include "growth/equipment/enhancement.h"

#include "growth/equipment/myinfo.h"
#include "growth/equipment/pass_item_con.h"
#include "player/equipment.h"
#include "stats/spec_attack.h"
#include "support/scene_test.h"

namespace {

using namespace equipment;
using namespace player;
using enum Attempt::Result;
using testing::StartsWith;

using Enhancement = RuleTest;

TEST_F(Enhancement, SettingALevelWritesItsTierAndWhatCombatReads) {
    for (int each = piece::armour; each <= piece::bow; ++each) set_equipment_level(each, 25);
    EXPECT_EQ(keys::pvp_intNowRevLv(piece::bow).get(), 5);
    EXPECT_EQ(stats::getQuorvelHP(), 80'500);
    EXPECT_EQ(stats::getQuorvelDEF(), 8000);
    EXPECT_EQ(stats::totalPassJC(), 8000);
    EXPECT_EQ(stats::spec_attack2(), 12'000);
    EXPECT_EQ(keys::quorvel_atk_apeed.get(), 0.6f);
    EXPECT_EQ(keys::quorvel_atk_avoid.get(), 60);

    // Level 6 is the first of tier two, and going back to 0 must return the health to 500 rather
    // than keep the old bonus.
    set_equipment_level(piece::armour, 6, 0);
    EXPECT_EQ(keys::quorvel_HP_max.get(), 10'000);
    EXPECT_EQ(keys::pvp_intNowRevLv(piece::armour).get(), 2);
    set_equipment_level(piece::armour, 0, 0);
    EXPECT_EQ(keys::quorvel_HP_max.get(), 500);
}

TEST_F(Enhancement, StoneAndPackageAddToTheRateAndAFailureKeepsEverythingSpent) {
    set_equipment_level(piece::bow, 1);
    wallet::set_money(600'000'000);
    keys::isBuyed_spdEnhence.set(0);
    keys::enhence_dia_cnt(3).set(2);
    keys::rev_dia_cnt(3).set(1);
    // The first attempt names stone 6, and the evolution stones stay at 1. The next two use an
    // enhancement stone each and lie on either side of the rate: 93 fails and 92 succeeds. The
    // failure costs its stone and gold all the same, and after three attempts the mission counter
    // stands at 1.
    random.script({81, 93, 92});
    EXPECT_EQ(attempt(piece::bow, 6).result, failed);
    EXPECT_EQ(keys::rev_dia_cnt(3).get(), 1);
    EXPECT_EQ(attempt(piece::bow, 3).result, failed);
    EXPECT_EQ(attempt(piece::bow, 3).result, succeeded);
    EXPECT_EQ(wallet::money(), 0);
    EXPECT_EQ(keys::enhence_dia_cnt(3).get(), 0);
    EXPECT_EQ(keys::quorvel_attack.get(), 375);
    EXPECT_EQ(keys::mission_cnt_now(11).get(), 1);
}

TEST_F(Enhancement, AnEvolutionTakesGoldAndDiamondsOrNothing) {
    set_equipment_level(piece::helmet, 5);
    // Each case is short by 1 in gold, in diamonds or in both. Both prices must be checked before
    // either is taken, or a refusal would cost something.
    for (const auto& [gold, diamonds, message] : {std::tuple{499'999'999, 1199, "골드와 보석이"},
                                                  {499'999'999, 1200, "골드가"},
                                                  {500'000'000, 1199, "보석이"}}) {
        wallet::set_money(gold);
        keys::diamond.set(diamonds);
        EXPECT_THAT(attempt(piece::helmet, no_stone).message, StartsWith(message));
        EXPECT_EQ(wallet::money(), gold);
        EXPECT_EQ(wallet::diamonds(), diamonds);
    }
    // The last case left 500,000,000 gold, the full price, so the diamonds are all that was
    // missing.
    keys::diamond.set(1200);
    random.script({13});
    EXPECT_EQ(attempt(piece::helmet, no_stone).message, "진화에 성공하였습니다.");
    EXPECT_EQ(wallet::diamonds(), 0);
    EXPECT_EQ(present_name(piece::helmet), "청동 투구 +1강");
    EXPECT_EQ(keys::mission_cnt_now(12).get(), 1);
}

TEST_F(Enhancement, TotalStatistics) {
    EXPECT_EQ(getStatBasic()[2].txt_basic, "500");
    keys::chowor_num(transcendence::ring).set(100);
    // The ring's 100 has no effect yet; with the ring at level 5 below, it raises 15% to 115%.
    EXPECT_EQ(getStatBasic()[6].txt_jr, "0%");

    set_equipment_level(piece::bow, 25);
    keys::chowor_num(transcendence::bow).set(100);
    // A bow value of 100 doubles its 12,000 but not the other 6, giving 24,006. The last column is
    // twice that.
    EXPECT_EQ(getStatBasic()[0], (StatRow{"1만 2,006", "2만 4,006", "4만 8,012"}));

    set_equipment_level(piece::gloves, 16);
    keys::quorvel_step.set(4);
    keys::pvp_intNowLv(piece::ring).set(5);
    keys::pet1_cnt(8).set(12);
    EXPECT_EQ(getStatBasic()[3], (StatRow{"0.69/sec", "0.35/sec", "0.35/sec"}));
    EXPECT_EQ(getStatBasic()[6],
              (StatRow{"15%", "15%<color=#FFC300FF>(+120%)</color>", "115%<color=#FFC300FF>(+120%)</color>"}));
}

TEST_F(Enhancement, ThePassFollowsTheWeakestOfFourPieces) {
    // The bow carries the level and the arrow the value, with the rest at the top, so one weak
    // piece decides. Values outrank levels: 200 gives pass 3 at level 24, and 400 gives pass 4
    // even at level 0.
    for (const auto& [level, value, pass] :
         {std::tuple{24, 199, 1}, {25, 199, 2}, {24, 200, 3}, {25, 399, 3}, {0, 400, 4}, {25, 1200, 4}}) {
        for (const int item : transcendence::items) {
            keys::pvp_intNowLv(transcendence::piece_of(item)).set(item == transcendence::bow ? level : 25);
            keys::chowor_num(item).set(item == transcendence::arrow ? value : 1200);
        }
        EXPECT_EQ(isStep1Chk(), pass) << level << ' ' << value;
    }
}

}  // namespace
