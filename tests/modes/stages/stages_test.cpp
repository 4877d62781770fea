/*
 * Checks the stage mode, from the strength of its monsters to whole runs with heroes of different
 * growth. The Stages tests enter the mode through the play scene, start a run with the retry
 * button and judge it by the result window or by the stage counter, which moves on by one after a
 * win. Growth is written straight into the saved keys between runs, so one scene serves for weak
 * and strong heroes alike.
 */
#include "modes/stages/stage_sheet.h"

#include <climits>

#include "player/equipment.h"
#include "player/relics.h"
#include "support/scene_test.h"

namespace {

using namespace stages;
using StageSheet = RuleTest;

class Stages : public SceneTest {
protected:
    void enter_stages() {
        enter_play();
        tap({"setMode(1)"});
        game->wait(1);
    }

    // Needs the stage mode on screen. The wait of 11 s outlasts the time limit of 10 s, so the run
    // is decided either way before the menu button is tapped. The counter is set anew each time,
    // so a stage can be tried again after a loss.
    bool wins(int stage) {
        keys::mode1_stage.set(stage);
        game->tap("bt_retry2");
        game->wait(11);
        game->tap("bt_menu");
        game->wait(0.6);
        return keys::mode1_stage.get() == stage + 1;
    }

    static void grow(int arrow_level, int job_step, int best_relics) {
        keys::allow_Lv.set(arrow_level);
        keys::intNowLv(2).set(arrow_level);
        keys::quorvel_step.set(job_step);
        // Goes through the grades in the order of their numbers, the best one included, and fills
        // each kind up to its grade's cap.
        for (int grade = player::relic::C; grade <= best_relics; ++grade) {
            const player::RelicGrade& relics = player::relic_grade(grade);
            for (int kind = 0; kind < relics.kinds; ++kind) keys::artifact_cnt(grade, kind).set(relics.cap);
        }
    }

    static void grow_to_the_top() {
        grow(20'000, 140, player::relic::L);
        keys::quorvel_incre_step.set(100);
        for (const auto& [dragon, steps] : {std::pair(1, 10), {2, 10}, {4, 20}, {5, 20}, {6, 20}, {7, 30}, {8, 30}}) {
            keys::pet1_cnt(dragon).set(steps);
        }
    }
};

TEST_F(StageSheet, EveryStageIsHarderAndNoMonsterHasNoHp) {
    for (int stage = 2; stage <= last_stage; ++stage) ASSERT_GT(mode1_mon(stage).hp, mode1_mon(stage - 1).hp);
    // With reductions this large the HP would fall to nothing; it has to stop at 1, so that there
    // is still something to hit.
    keys::pet1_cnt(5).set(99);
    keys::package_buy_cnt(7, 1).set(1);
    EXPECT_EQ(monster_of(1).hp, 1);
}

TEST_F(Stages, ANewHeroClearsTheFirstStageWhateverTheCounterAndTheGold) {
    keys::mode1_stage.set(0);
    enter_stages();
    // One more than this and the next coin would overflow 64 bits, so a total that stays positive
    // shows that the reward did not wrap. Of the diamonds exactly 20 still fit, and of the rubies
    // none.
    wallet::set_money(std::numeric_limits<std::int64_t>::max() - 1);
    keys::diamond.set(INT_MAX - 20);
    keys::ruby.set(INT_MAX);
    game->tap("bt_retry2");
    game->wait(7);
    EXPECT_EQ(game->text("txt_result"), "STAGE 1 클리어 성공");
    EXPECT_EQ(wallet::diamonds(), INT_MAX);
    EXPECT_EQ(game->text("txt_dia"), "20\n(보석 보유 한도에 도달해 일부만 받았습니다)");
    EXPECT_EQ(game->text("txt_ruby"), "0\n(루비 보유 한도에 도달해 받지 못했습니다)");
    EXPECT_GT(wallet::money(), 0);
    EXPECT_THAT(game->requests(), testing::Contains(testing::HasSubstr("&mode1_stage=2&Key=")));
    expect_tidy_screen();
}

TEST_F(Stages, EquipmentWinsAStageThatWasLost) {
    enter_stages();
    EXPECT_FALSE(wins(60));
    player::set_equipment_level(player::piece::bow, player::top_equipment_level);
    EXPECT_TRUE(wins(60));
}

TEST_F(Stages, HeroesWinTheirOwnStagesAndNotThoseFarAhead) {
    enter_stages();
    grow(100, 0, 0);
    EXPECT_TRUE(wins(60));
    EXPECT_FALSE(wins(300));
    grow(3000, 60, player::relic::SS);
    EXPECT_TRUE(wins(1500));
    EXPECT_FALSE(wins(3000));
    grow_to_the_top();
    EXPECT_TRUE(wins(last_stage));
}

TEST_F(Stages, TimeRunsOutAfterTenSecondsUnlessMoreIsBought) {
    keys::mode1_stage.set(500);
    enter_stages();
    game->tap("bt_retry2");
    game->wait(9.9);
    EXPECT_FALSE(game->visible("win_result"));
    game->wait(0.7);
    EXPECT_EQ(game->text("txt_result"), "STAGE 500 클리어 실패");
    EXPECT_EQ(game->text("txt_monster_time"), "0.0s");

    game->tap("bt_retry");
    game->wait(5);
    // Bought in the middle of a run, the package counts at once: about 7 s are gone and 13 remain,
    // so the limit has grown from 10 to 20 s.
    keys::package_buy_cnt(7, 3).set(1);
    game->wait(2.05);
    EXPECT_EQ(game->text("txt_monster_time"), "13.0초");
}

TEST_F(Stages, AutoModeRunsToTheLastStageAndLeavesAWayOut) {
    // Two wins fit into the 30 s. After the second there is no next stage, so the automatic
    // restart has to stop.
    keys::mode1_stage.set(last_stage - 1);
    enter_stages();
    grow_to_the_top();
    tap({"auto_bt", "bt_retry2"});
    game->wait(30);
    EXPECT_EQ(keys::mode1_stage.get(), last_stage + 1);
    EXPECT_FALSE(game->visible("txt_autoTime"));
    tap({"alertWinClose", "bt_menu"});
}

TEST_F(Stages, WhatThePlayerOpensOverTheResultOutlastsItsAutomaticRestart) {
    // The bottom menu opens each of these, and takes them for its own while they are open.
    const std::pair<const char*, const char*> windows[] = {{"bt_game7", "closeBt"},
                                                           {"bt_game1", "closeBt"},
                                                           {"bt_warehouse", "closeWin"},
                                                           {"bt_game2", "closeBt"},
                                                           {"bt_package5", "bt_package_close5"}};
    // Steps until the window is as wanted, for 1200 steps at most. A failed ASSERT leaves only
    // this lambda, not the test.
    const auto wait_for_result = [this](bool shown) {
        for (int step = 0; step < 20 * 60 && game->visible("win_result") != shown; ++step) game->step();
        ASSERT_EQ(game->visible("win_result"), shown);
    };
    // A new hero loses stage 500, so the result comes back for each of the windows.
    keys::mode1_stage.set(500);
    enter_stages();
    tap({"auto_bt", "bt_retry2"});
    for (const auto& [opener, close] : windows) {
        SCOPED_TRACE(opener);
        wait_for_result(true);
        tap({opener});
        wait_for_result(false);
        ASSERT_TRUE(game->visible(close));
        tap({close});
        // Had the menu still held the closed window for its own, this tap would open nothing.
        tap({"bt_game1"});
        EXPECT_TRUE(game->visible("window1")) << "the menu still opens its windows";
        tap({"closeBt"});
    }
}

}  // namespace
