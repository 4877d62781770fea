/*
 * Runs the contest scenes, each loaded from the hub by its number, and checks their timing, their
 * results and their ranking windows. The replies of the ranking server are replaced by name with
 * game->reply(), before the tap that asks for them, so that failed and garbled answers can be
 * tried. Where no button leads to the case, a test takes the component out of the scene and calls
 * it directly.
 */
#include "engine/runtime.h"
#include "engine/scene.h"
#include "modes/stages/contest_board.h"
#include "modes/stages/gm_pvp_move.h"
#include "support/scene_test.h"

namespace {

class Contests : public SceneTest {
protected:
    void enter(int scene) {
        enter_hub();
        game->load(scene);
        game->wait(0.1);
    }
};

TEST_F(Contests, TheBestHitIsRankedAndTheServerNeverLowersIt) {
    enter(core::scenes::damage_contest);
    game->wait(8.5);
    EXPECT_EQ(game->text("txt_myPower"), "나의 최고 딜량 : 6");
    EXPECT_EQ(game->text("timer"), "7");
    tap({"exitFinishWin"});

    // Only the local record is wiped, so the 6 shown afterwards has to come from the ranking.
    keys::fri_mode1.set("0");
    game->load(core::scenes::damage_contest);
    tap({"open_rankBt"});
    EXPECT_EQ(game->text("myStage"), "6");
    EXPECT_EQ(keys::deal_rank.get(), 61);
    expect_tidy_screen();

    // A reply with one unreadable field is dropped whole: its 9 appears in neither text.
    game->reply("allow_frimd1_my_rank_select.php", "<html>,9");
    tap({"close_rankBt", "open_rankBt"});
    EXPECT_EQ(game->text("myRank"), "61위");
    EXPECT_EQ(game->text("myStage"), "6");
}

TEST_F(Contests, ANewTabShowsNothingOfTheOldOne) {
    enter(core::scenes::tank_contest);
    EXPECT_EQ(keys::getFrimode2.get(), 1);
    tap({"open_rankBt"});
    ASSERT_NE(game->text("myRank"), "");
    ASSERT_TRUE(game->visible("Contents_name[1]"));
    expect_tidy_screen();

    game->reply("allow_frimd2_2_my_rank_select.php", std::nullopt);
    // Spaces and blank lines are tolerated. The second row's score is no number, so that row stays
    // hidden, and the good row after it does not move up.
    game->reply("allow_frimd2_2_all_rank_select.php", "\n 갑 ,12345\n을,x\n병,1");
    tap({"bt_rankTab2"});
    EXPECT_EQ(game->text("myRank"), "");
    EXPECT_EQ(game->text("Contents_stage[0]"), "1만 2,345");
    EXPECT_FALSE(game->visible("Contents_name[1]"));
}

TEST_F(Contests, TheGameMasterStrikesUntilTheTimeIsUp) {
    enter(core::scenes::gm_attacker);
    EXPECT_THAT(game->buttons(), testing::UnorderedElementsAre("open_helpBt", "click_Exit_Bt"));
    game->wait(5.5);
    EXPECT_TRUE(heard("effect_sound_allowHit"));
    EXPECT_FALSE(game->visible("win_result"));
    game->wait(0.5);
    EXPECT_TRUE(game->visible("win_result"));
    game->sounds();
    game->wait(2);
    EXPECT_FALSE(heard("effect_sound_allowHit"));
}

TEST_F(Contests, TheStageTabIsEmptyAndAsksForNothing) {
    enter(core::scenes::tank_contest);
    tap({"open_rankBt"});
    // Throws away the earlier requests, so that the check at the end sees only those of the tab.
    game->requests();
    game->runtime().scene()->get<stages::fri_mode2_top_rankControler>().openRank3();
    game->step(3);
    EXPECT_EQ(game->text("myTitle"), "나의 스테이지");
    EXPECT_FALSE(game->visible("Contents_name[0]"));
    EXPECT_THAT(game->requests(), testing::IsEmpty());
}

TEST_F(Contests, ADefeatEndsTheAttackWithNoResultAndIsHandedToItsTower) {
    enter(core::scenes::gm_attacker);
    auto& attacker = game->runtime().scene()->get<stages::gm_pvp_move>();
    for (int strike = 1; strike <= 6; ++strike) {
        attacker.strike_with_defeat();
        // The fifth strike brings the fall, and the sixth must not bring it again.
        EXPECT_EQ(heard("effect_sound_pvpDie2"), strike == 5) << strike;
    }
    int tower = 0;
    attacker.lose_call.connect([&tower](int kind) { tower = kind; });
    // The number stored here is what the signal hands on, and it may arrive only after the attack
    // has played out.
    keys::is_now_bossKind.set(3);
    attacker.timeDelay();
    game->wait(1.3);
    EXPECT_EQ(tower, 0);
    game->wait(6);
    EXPECT_EQ(tower, 3);
    EXPECT_FALSE(game->visible("win_result"));
}

}  // namespace
