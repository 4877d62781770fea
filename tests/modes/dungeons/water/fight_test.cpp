/*
 * Checks the rewards of the water dungeon and its fights of ten seconds. The reward tests script
 * the rolls and call the functions directly. The fights start from the dungeon window with a stage
 * from 0 to 11, three to a difficulty, so 0 is the first easy one, 6 the first hard one and 11 the
 * last of hell. Automatic restart is on when a fight opens, and a test that wants to stay on the
 * result has to switch it off.
 */
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "modes/dungeons/water/bosses.h"
#include "player/equipment.h"
#include "support/scene_test.h"

namespace {

using WaterRewards = RuleTest;

TEST_F(WaterRewards, DependOnTheStageTheRollAndThePackage) {
    random.script({20, 21, 21});
    EXPECT_EQ(water::getTicket(5), 0);
    EXPECT_EQ(water::getTicket(6), 2);
    EXPECT_EQ(water::getTicket(11), 0);
    // The package makes the last stage give 6 tickets where it gave none before.
    keys::dungeon3_package.set(1);
    EXPECT_EQ(water::getTicket(11), 6);
    random.script({12'000});
    // 12,000 rolled times 20 for the package.
    EXPECT_EQ(water::getStone(11), 240'000);
}

// At the cap a tenth of the health is left, so adding one zero must give the full number again.
// The numbers are compared as text because 5 followed by 27 zeros fits no built-in integer.
TEST_F(WaterRewards, DragonFiveCutsNoMoreThanAtItsCap) {
    const std::string full = water::dun3_mon(11).hp.get_str();
    EXPECT_EQ(full, "5" + std::string(27, '0'));
    keys::pet1_cnt(5).set(25);
    EXPECT_EQ(water::boss_of(11).hp.get_str() + "0", full);
}

class WaterFight : public SceneTest {
protected:
    void open_window() {
        enter_hub();
        tap({"open_dunMenu", "bt_gameMode5_1", "openWindow_dun3"});
    }
    void enter(int stage) {
        open_window();
        expect_tidy_screen();
        tap({"startDun3_mode(" + std::to_string(stage) + ")"});
        ASSERT_EQ(game->scene(), core::scenes::water_dungeon);
    }
    void wait_for_result() {
        // A fight ends after 600 frames at the latest; the 20 on top are slack, and the check
        // after the loop reports a result that never came.
        for (int step = 0; step < 620 && !game->visible("win_result"); ++step) game->step();
        ASSERT_TRUE(game->visible("win_result"));
    }
    static int tickets() { return keys::dungeon_ticket(3).get(); }
};

TEST_F(WaterFight, ANewHeroWinsTheFirstStageIsPaidOnceAndLeaves) {
    enter(0);
    tap({"bt_auto"});
    wait_for_result();
    const int stones = keys::dungeon_stone(3).get();
    EXPECT_EQ(game->text("txt_result"), "쉬움 1단계 클리어 성공");
    EXPECT_THAT(stones, testing::AllOf(testing::Ge(50), testing::Le(100)));
    EXPECT_FALSE(game->visible("bt_retry"));
    expect_tidy_screen();

    // Waiting long past the result would show a second payment or a restart, and the stock read in
    // the menu must equal the one noted before.
    game->wait(15);
    game->sounds();
    tap({"bt_menu"});
    EXPECT_THAT(game->sounds(), testing::Contains(core::hub_music));
    tap({"openWindow_dun3"});
    EXPECT_EQ(game->text("txt_dun3_stone"), "물의 제련석 : " + std::to_string(stones) + "개");
    EXPECT_EQ(game->text("txt_dun3_ticket"), "물의던전 티켓 : 99장");
}

TEST_F(WaterFight, ArrowsStillFlyingAfterTheKillPayNothing) {
    // Shots this close together leave arrows in the air when the monster dies.
    keys::quorvel_atk_apeed.set(0.06f);
    keys::dungeon3_package.set(1);
    enter(0);
    wait_for_result();
    game->wait(2);
    // The package pays in multiples of 20. A second full payment would pass this check, so the
    // next line also compares the two labels.
    EXPECT_EQ(keys::dungeon_stone(3).get() % 20, 0);
    EXPECT_EQ(game->text("txt_stone"), "x" + game->text("txt_rst_stone"));
}

TEST_F(WaterFight, TheAutomaticRestartSpendsTicketsAfterLossesUntilNoneIsLeft) {
    // Entry takes the first of the two tickets, and the restart after the loss takes the second.
    keys::dungeon_ticket(3).set(2);
    enter(11);
    game->wait(9.8);
    EXPECT_FALSE(game->visible("win_result"));
    game->wait(0.2);
    EXPECT_EQ(game->text("txt_result"), "지옥 3단계 클리어 실패");
    EXPECT_EQ(game->text("txt_monster_time"), "0.0s");
    EXPECT_EQ(game->text("txt_autoTime"), "3초 후 자동시작.");
    EXPECT_FALSE(game->visible("bt_retry"));

    game->wait(3);
    EXPECT_FALSE(game->visible("win_result"));
    EXPECT_EQ(tickets(), 0);
    // Covers the second fight of 10 seconds and its countdown of 3, after which no ticket is left
    // for a third.
    game->wait(20);
    EXPECT_EQ(game->text("txt_box_message"), "물의 던전 입장권이 부족합니다.");
    tap({"bt_menu", "openWindow_dun3", "startDun3_mode(0)"});
    EXPECT_EQ(game->scene(), core::scenes::element_dungeon_menu);
    EXPECT_EQ(tickets(), 0);
}

TEST_F(WaterFight, SwitchingOffDuringTheCountdownSavesTheTicket) {
    enter(11);
    // Ten seconds of fight and 2.5 of the countdown, so half a second remains in which to stop the
    // restart.
    game->wait(12.5);
    tap({"bt_auto"});
    game->wait(5);
    EXPECT_TRUE(game->visible("win_result"));
    EXPECT_EQ(tickets(), 99);
}

TEST_F(WaterFight, AQuickRetryAddsNoSecondChainOfShots) {
    enter(11);
    tap({"bt_auto"});
    wait_for_result();
    // Drops the shots of the first fight, so that only those after the retry are counted.
    game->sounds();
    game->tap("bt_retry");
    game->wait(9.5);
    // One chain gives 10 shots in this time; one left over from the first fight would add its own.
    EXPECT_EQ(std::ranges::count(game->sounds(), "effect_sound_allow"), 10);
    EXPECT_EQ(tickets(), 98);
}

TEST_F(WaterFight, TheDailyTicketsComeOnceADay) {
    open_window();
    game->tap("bt_get_ticket2");
    game->wait(0.1);
    EXPECT_EQ(game->text("txt_quesbox_ticket2"), "물의던전 티켓 5장 수령완료.");
    EXPECT_EQ(game->text("txt_dun3_ticket"), "물의던전 티켓 : 105장");
    tap({"closeWin_getTicket", "startDun3_mode(11)"});
    wait_for_result();
    tap({"bt_menu", "openWindow_dun3", "bt_get_ticket2"});
    EXPECT_EQ(game->text("txt_quesbox_ticket2"), "오늘의 티켓은 이미 수령하였습니다.");
    // 100 + 5 from the claim - 1 for the fight.
    EXPECT_EQ(tickets(), 104);
}

}  // namespace

namespace {

TEST_F(WaterFight, AtTheLimitTheResultSaysWhatWasAdded) {
    // The hero is made strong enough to win, as stage 6 is one that can pay draw tickets.
    keys::allow_Lv.set(1'000'000'000);
    keys::quorvel_attack.set(INT_MAX);
    keys::quorvel_pass.set(INT_MAX);
    keys::quorvel_step.set(140);
    keys::quorvel_incre_step.set(100);
    keys::dungeon3_package.set(1);
    // Room for 10 stones and for no ticket, so the message tells the two apart: part of the stones
    // was added, and none of the tickets.
    keys::dungeon_stone(3).set(INT_MAX - 10);
    keys::dungeon3_gquorvel_ticket.set(INT_MAX);
    enter(6);
    wait_for_result();
    EXPECT_EQ(game->text("txt_result"), "어려움 1단계 클리어 성공");
    EXPECT_EQ(game->text("txt_rst_stone"), "10");
    EXPECT_EQ(game->text("txt_rst_ticket"), "0");
    EXPECT_EQ(
        game->text("txt_box_message"),
        "(물의 제련석 보유 한도에 도달해 일부만 받았습니다)\n(물의 정령 뽑기권 보유 한도에 도달해 받지 못했습니다)");
    EXPECT_EQ(keys::dungeon_stone(3).get(), INT_MAX);
    expect_tidy_screen();
}

}  // namespace
