/*
 * Checks the gold dungeon from its arithmetic to whole runs played through the real screens. Coins
 * that are picked up go into a run's tally, and the wallet receives it when the run ends, with
 * bars and gold kept apart. The scene tests drive this by taps, touches and simulated time, with
 * coin kinds fixed by queued rolls so that earnings can be predicted to the last unit.
 */
#include <fmt/core.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

#include "beginner_test.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "modes/dungeons/beginner/gold_run.h"

namespace {

using namespace beginner;
using testing::HasSubstr;
using wallet::bar_value;

using GoldRules = RuleTest;

TEST_F(GoldRules, TheLargestGainLeavesSixtyFourBitsAndStaysPositive) {
    keys::allow_Lv.set(113);
    keys::quorvelPassive_Lv.set(15);
    // The second part is one above the exact 678 * 15 / 10 = 1017, so reworking the formula in
    // whole numbers would break this.
    EXPECT_EQ(coin_unit(), 678 + 1018);
    keys::isBuyed_girl(2).set(1);
    keys::isBuyed_engel.set(0);
    keys::quorvel_step.set(3);
    keys::money_step.set(4);
    EXPECT_EQ(coin_unit(), 1696 * 200 * 30 * 20);

    // The product is about 1.09e19, beyond a signed 64-bit integer. Starting from a BigInt keeps
    // every multiplication wide.
    const engine::BigInt gain = engine::BigInt(109'025'280'000'000) * 20 * 1000 * 5;
    keys::total_getMoney.set(bar_value - 1);
    book(gain);
    // A bar is worth 3e18. The gain holds three bars and 1902528e12, and the earlier gold, one
    // short of a bar, completes the fourth.
    EXPECT_EQ(tallies(), (Haul{4, 1'902'528'000'000'000'000 - 1}));
    EXPECT_EQ(gain_text(gain), "1090경 2528조");
}

TEST_F(GoldRules, BarsDecideTheRecordAndPayingNeverWraps) {
    // More bars beat any amount of gold, so {0, 999} cannot replace {1, 5}. Gold decides only
    // between equal bars.
    for (const Haul run : {Haul{0, 900}, Haul{1, 5}, Haul{0, 999}, Haul{1, 4}}) keep_if_best(run);
    EXPECT_EQ(best_run(), (Haul{1, 5}));

    wallet::set_money(2 * bar_value + 5);
    // The wallet's own gold turns into two more bars, but added counts only the haul's one.
    EXPECT_EQ(pay({1, 10}).added, 1);
    EXPECT_EQ(wallet::money(), 15);
    EXPECT_EQ(wallet::bars(), 3);
    static_cast<void>(pay({largest_int, 0}));
    EXPECT_EQ(wallet::bars(), largest_int);
    // At the bars' limit the wallet's own gold stays gold, and the haul's bars are told as cut.
    wallet::set_money(2 * bar_value + 5);
    const player::Granted bars = pay({3, 0});
    EXPECT_EQ(bars.added, 0);
    EXPECT_EQ(wallet::money(), 2 * bar_value + 5);
}

class GoldDungeon : public BeginnerTest {
protected:
    // The coin unit is 600 + 60.
    static constexpr int unit = 660;

    void open_window() {
        enter_menu();
        keys::allow_Lv.set(100);
        keys::quorvelPassive_Lv.set(1);
        wallet::set_money(0);
        tap({"bt_dun(0)"});
    }
    // All coins are of the fifth kind.
    void enter_run() {
        open_window();
        // Queued before the tap, so that the run finds the rolls from its very start.
        game->rolls(std::vector(200, 4));
        tap({"bt_dun1(4)"});
        ASSERT_EQ(game->scene(), core::scenes::gold_dungeon);
    }
    void touch(engine::Vec2 at = {-500, -200}) {
        // A frame passes after the press and after the release, so the game sees both as separate
        // events.
        game->press(at);
        game->step();
        game->release();
        game->step();
    }
    void watch_video() {
        tap({"bt_Ok"});
        game->wait(5.5);
        tap({"ad_close"});
    }
    // Looks in the current scene on each call, so it is valid only while the dungeon is open, and
    // the reference must not be kept across a change of scene.
    dungeon_cho1& run() { return game->runtime().scene()->get<dungeon_cho1>(); }
    engine::Widget coin(int slot) { return run().widget(fmt::format("obj_clone[{}]", slot)); }
    int coins_in_sight() {
        return static_cast<int>(
            std::ranges::count_if(run().root().children("obj_clone[{}]", 200, 0), &engine::Widget::visible));
    }
};

TEST_F(GoldDungeon, TheEntryAsksForLevelHonestyAndATicket) {
    enter_menu();
    keys::allow_Lv.set(99);
    tap({"bt_dun(0)"});
    EXPECT_THAT(game->text("txt_sys_alert"), HasSubstr("화살 레벨 100부터"));
    keys::allow_Lv.set(100);
    // The check is passed at 500 and fails at 501. Being stopped costs no ticket.
    keys::cho_dun1_autoChk.set(501);
    tap({"system_alert_close", "bt_dun(0)", "bt_dun1(4)", "closeAutoMouseBan_cho_dun1_Win"});
    EXPECT_EQ(gold_tickets.get(), 1);

    keys::cho_dun1_autoChk.set(500);
    tap({"bt_dun1(4)", "backBt", "bt_dun(0)", "bt_dun1(4)"});
    EXPECT_EQ(gold_tickets.get(), 0);
    EXPECT_THAT(game->text("txt_win_dun1_explain"), HasSubstr("입장권이 부족합니다"));
    expect_tidy_screen();
}

TEST_F(GoldDungeon, TheRightMouseButtonThrowsCoinsEvenWhileTheLeftSweeps) {
    enter_run();
    game->press({-500, -200});
    game->step(2);
    ASSERT_EQ(coins_in_sight(), 6);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt reports the buttons held after the event, so the right one is included on its press
        // and missing on its release, while the left stays down throughout.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton | Qt::RightButton : Qt::LeftButton;
        QMouseEvent event(type, {}, {}, {}, Qt::RightButton, held, Qt::NoModifier);
        QGuiApplication::sendEvent(QGuiApplication::topLevelWindows().at(0), &event);
        game->step(2);
    }
    // The right press adds one throw of six, and its release adds none.
    EXPECT_EQ(coins_in_sight(), 12);
}

TEST_F(GoldDungeon, CoinsAreSweptUpAndPaidOnceAtTheEnd) {
    enter_run();
    for (int i = 0; i < 6; ++i) touch();
    // Six quick touches leave only four throws of six, so touches and throws are not one to one at
    // this pace.
    EXPECT_EQ(coins_in_sight(), 24);
    game->wait(1.5);
    game->press({-500, -200});
    // The button stays down while the pointer visits each coin, with a frame at each stop so the
    // pick-up can happen there.
    for (int slot = 0; slot < 24; ++slot) {
        game->move(coin(slot).position());
        game->step();
    }
    game->release();
    const Haul haul = tallies();
    EXPECT_GE(haul.money, 24 * unit * 500);
    EXPECT_LE(haul.money, 30 * unit * 500);  // the sweep's own touch threw six more
    // One coin pays 660 * 500 = 330000, written as 33 units of ten thousand.
    EXPECT_THAT(game->text("txt_gold"), HasSubstr("+33만"));
    // Picked-up gold stays in the run's tally until the run is over.
    EXPECT_EQ(wallet::money(), 0);
    game->wait(3);
    EXPECT_EQ(coins_in_sight(), 0);

    game->wait(70);
    expect_tidy_screen();
    EXPECT_EQ(best_run(), haul);
    tap({"bt_game_result_stop"});
    EXPECT_EQ(game->scene(), core::scenes::beginner_dungeon_menu);
    EXPECT_EQ(wallet::money(), haul.money);
}

TEST_F(GoldDungeon, TheEndOfARunNearTheBarsLimitShowsTheBarsThatFitted) {
    enter_run();
    // The run holds three bars but the wallet has room for one, so the result must say 1 and
    // explain the cut.
    keys::total_getGold.set(3);
    keys::gold_money.set(INT32_MAX - 1);
    game->wait(80);
    EXPECT_EQ(game->text("txt_game_result_dia"), "1\n(금괴 보유 한도에 도달해 일부만 받았습니다)");
    EXPECT_EQ(wallet::bars(), INT32_MAX);
}

TEST_F(GoldDungeon, ACoinThatVanishedInMidPickUpPaysAtItsNextThrow) {
    enter_run();
    for (int round = 1; round <= 2; ++round) {
        touch();
        game->wait(2.15);
        // Stopping the tweens freezes the coin in the middle of its movement, and the next touch
        // at its place must still pay for it exactly once.
        coin(0).stop_tweens();
        coin(0).set_position({-500, -200});
        touch();
        EXPECT_EQ(tallies().money, round * unit * 500);
        // A lap of three rings brings slot 0 round to the front of a touch again.
        for (int i = 0; i < 98; ++i) {
            game->wait(0.25);
            touch();
        }
        game->wait(1);
    }
}

TEST_F(GoldDungeon, ThePackagePlaysSevenMinutesByItself) {
    gold_package.set(1);
    enter_run();
    EXPECT_EQ(game->text("txt_time_sec"), "06:59");
    EXPECT_FALSE(game->visible("openWin1(1)"));
    game->wait(10.4);
    // Each full second pays for 24 coins, and the remaining 0.4 seconds pays nothing yet.
    EXPECT_EQ(tallies().money, std::int64_t{10} * 24 * unit * 5000);
    game->wait(415);
    // Seven minutes are 420 payments. The 64-bit factor comes first because the product, about 33
    // billion, does not fit an int.
    EXPECT_EQ(wallet::money(), std::int64_t{420} * 24 * unit * 5000);
}

TEST_F(GoldDungeon, RapidFireEarnsEverySecondAndARestartPaysOnlyItsOwn) {
    keys::autoAllow_step.set(2);
    enter_run();
    EXPECT_EQ(tallies().money, 0);
    game->rolls(std::vector(121, 3));
    game->wait(61);
    const std::int64_t each = unit * 12 * 100 * 3;
    EXPECT_EQ(wallet::money(), 60 * each);
    run().restartBt();
    game->wait(61);
    // The first run books 60 payments and the second 61. If the restart kept the old tally, the
    // first 60 would be paid twice.
    EXPECT_EQ(wallet::money(), 121 * each);
}

TEST_F(GoldDungeon, EachSkillVideoPausesTheRunAndSwitchesItsSkillOn) {
    enter_run();
    game->wait(50);
    for (int skill = 1; skill <= 3; ++skill) {
        tap({fmt::format("openWin1({})", skill)});
        watch_video();
        EXPECT_EQ(game->text(fmt::format("txt_ads{}", skill)), "ON");
        EXPECT_TRUE(run().isPlaying());
        tap({"closeWin2"});
    }
    // The clock still stands near five minutes, although 50 seconds of play and 16.5 seconds of
    // video have gone by.
    EXPECT_THAT(game->text("txt_time_sec"), testing::AnyOf("04:59", "04:58"));
    game->wait(3);
    const std::int64_t before = tallies().money;
    touch();
    game->wait(1.1);
    // The touch's six coins are collected without any sweeping, at ten times the usual 500.
    EXPECT_EQ(tallies().money - before, 6 * unit * 5000);
}

TEST_F(GoldDungeon, NothingRevivesARunThatHasEnded) {
    keys::autoAllow_step.set(1);
    enter_run();
    tap({"openWin1(1)"});
    game->wait(61);
    EXPECT_FALSE(game->visible("bt_Ok"));
    EXPECT_THAT(game->buttons(), testing::ElementsAre("bt_game_result_stop"));
    const std::int64_t paid = wallet::money();
    // These are the calls that a late video would make. The wait of 310 seconds outlasts a
    // five-minute extension, so a revived run would show up in the wallet.
    run().gameADplaying();
    run().skill_on(0);
    run().gameResume();
    game->wait(310);
    EXPECT_EQ(game->text("txt_ads1"), "OFF");
    EXPECT_EQ(wallet::money(), paid);
}

TEST_F(GoldDungeon, TenVideosADayPayATicketEach) {
    open_window();
    for (int video = 1; video <= 10; ++video) {
        tap({"openWin1"});
        watch_video();
        EXPECT_EQ(gold_tickets.get(), 1 + video);
        tap({"closeWin2"});
    }
    EXPECT_EQ(game->text("txt_dun1_ticket"), "골드던전 입장티켓 : 11장");
    EXPECT_EQ(game->text("txt_dun1_video_cnt"), "(오늘 수령횟수 10/10)");
    tap({"openWin1", "bt_Ok"});
    game->wait(0.5);
    EXPECT_THAT(game->text("txt_alert_message"), HasSubstr("하루 10회 제한"));

    game->date("2099-01-01 09:00:00");
    // The menu is loaded again after the date moves, and its window then shows a fresh count.
    game->load(core::scenes::beginner_dungeon_menu);
    tap({"bt_dun(0)"});
    EXPECT_EQ(game->text("txt_dun1_video_cnt"), "(오늘 수령횟수 0/10)");
}

// The request reports the fire stones, and only a plain "true" or "false" takes the button away.
TEST_F(GoldDungeon, TheFreeTicketButtonStaysForAReplyThatSaysNeither) {
    gold_package.set(1);
    keys::dungeon_stone(1).set(250);
    open_window();
    game->requests();
    // Returns the message and whether the button is still there, read after the message window is
    // closed.
    const auto claim = [this](const std::optional<std::string>& reply) {
        game->reply("quorvel_chk_cho_dun1_ticket_get2.php", reply);
        tap({"bt_get_ticket"});
        const std::string said = game->text("txt_ticket");
        tap({"close_win"});
        return std::pair(said, game->visible("bt_get_ticket"));
    };
    // The comparison is exact: a capital letter, a trailing line break or no reply at all gives
    // the same refusal and leaves the button for another try.
    EXPECT_EQ(claim("True"), std::pair(std::string("티켓을 수령할 수 없습니다."), true));
    EXPECT_EQ(claim("true\n"), std::pair(std::string("티켓을 수령할 수 없습니다."), true));
    EXPECT_EQ(claim(std::nullopt), std::pair(std::string("티켓을 수령할 수 없습니다."), true));
    EXPECT_THAT(game->requests(), testing::Contains(HasSubstr("ticket_cnt=250&")));
    EXPECT_EQ(claim("false"), std::pair(std::string("오늘의 티켓은 이미 수령하였습니다."), false));
    EXPECT_EQ(gold_tickets.get(), 1);
}

TEST_F(GoldDungeon, ThePackageBringsDailyTicketsAndAPassThatNeedsARecord) {
    open_window();
    tap({"gamePass", "gamePassOkBt"});
    EXPECT_FALSE(game->visible("win_dun1_pass_get"));
    gold_package.set(1);
    tap({"gamePassCancleBt", "bt_win_close(0)", "bt_dun(0)", "bt_get_ticket", "close_win"});
    EXPECT_EQ(gold_tickets.get(), 11);

    tap({"gamePass", "gamePassOkBt", "gamePass_getOkBt"});
    // Without a record the pass has nothing to pay and keeps the ticket. Once there is a record,
    // it pays that and takes one.
    EXPECT_EQ(gold_tickets.get(), 11);
    keep_if_best({2, 7});
    tap({"gamePass_getOkBt"});
    EXPECT_EQ(wallet::money(), 7);
    EXPECT_EQ(wallet::bars(), 2);
    EXPECT_EQ(game->text("txt_dun1_ticket"), "골드던전 입장티켓 : 10장");

    // Near the bars' limit the pass shows what it added, not the record's bars.
    keys::gold_money.set(INT32_MAX - 1);
    tap({"gamePass_getOkBt"});
    EXPECT_EQ(game->text("txt_dun1_pass_gold"), "1");
    EXPECT_EQ(game->text("txt_dun1_pass_result"),
              "골드 던전 패스 및 보상수령이 완료되었습니다.\n(금괴 보유 한도에 도달해 일부만 받았습니다)");
}

}  // namespace
