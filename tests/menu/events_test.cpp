/*
 * Tests the hub's games of chance and its attendance calendar by what they pay, announce and show.
 * Random results are fixed in advance with rolls, the date is set by hand, and server answers are
 * replaced where a test needs a broken one. Payments are read from the wallet, so the tests set
 * the diamonds to a known amount after entering the hub and before the step that pays.
 */
#include <fmt/core.h>

#include <climits>

#include "base/text.h"
#include "player/relics.h"
#include "support/scene_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Events : public SceneTest {
protected:
    // The bot shows that hand against the player's rock.
    void round_against(int hand) {
        // The roll has to be set before the tap that plays the round. The second tap closes the
        // result.
        game->rolls({hand});
        tap({"event2_bt2", "event2_resut_popup_bt"});
    }
    // Looking empties the list of requests, so a second call without new ones gives false.
    bool announced() { return testing::Value(game->requests(), Contains(HasSubstr("insert_system_chatting"))); }

    // The bot's hands, named by what each means for the player.
    static constexpr int win = 1, draw = 2, loss = 3;
};

TEST_F(Events, TheLotteryPaysByBandAndAnnouncesOnlyTheJackpot) {
    // Six tickets go to the table and the seventh to the first of the two taps at the end, so the
    // second tap finds none.
    keys::lotto_cnt.set(7);
    enter_hub();
    tap({"eventOpenBt", "event1Bt"});
    // The rolls mark the edges of the bands: 40 still pays 1000 and 41 pays 5000. Both 96 and 99
    // pay 50,000, and 100 alone is the jackpot.
    for (const auto& [roll, prize] :
         {std::pair{40, 1000}, {41, 5000}, {81, 10'000}, {96, 50'000}, {99, 50'000}, {100, 1'000'000}}) {
        keys::diamond.set(0);
        game->rolls({roll});
        tap({"event1garcharBt"});
        EXPECT_EQ(wallet::diamonds(), prize);
        EXPECT_EQ(announced(), roll == 100);
    }
    // Leaves room for one diamond, so whatever the prize, the wallet must stop at INT_MAX instead
    // of overflowing.
    keys::diamond.set(INT_MAX - 1);
    tap({"event1garcharBt", "event1garcharBt"});
    EXPECT_EQ(wallet::diamonds(), INT_MAX);
    EXPECT_EQ(game->text("event1_ticket_cnt"), "남은복권 개수 : 0개");
    EXPECT_EQ(game->text("event1resultTxt"), "복권이 부족합니다.");
    expect_tidy_screen();
}

TEST_F(Events, OneTicketBuysARunThatDrawsNeverEndAndTheFifthWinCollects) {
    keys::event2_ticket_cnt.set(1);
    enter_hub();
    keys::diamond.set(0);
    tap({"eventOpenBt", "event2Bt", "event2playBt"});
    round_against(draw);
    EXPECT_FALSE(game->visible("event2StopBt"));
    // Two wins, a draw and three more wins: the draw neither ends the run nor resets its count.
    // The fifth win pays by itself, with no tap on the stop button.
    for (const int hand : {win, win, draw, win, win, win}) {
        tap({"event2ChallengeBt"});
        round_against(hand);
    }
    EXPECT_EQ(wallet::diamonds(), 2'000'000);
    EXPECT_TRUE(announced());
    tap({"event2playBt"});
    EXPECT_EQ(game->text("event2_botMessage_Txt"), "참여권이 부족합니다.");
}

TEST_F(Events, AStreakPaysOnlyIfCollectedBetweenRounds) {
    keys::event2_ticket_cnt.set(3);
    enter_hub();
    keys::diamond.set(0);
    tap({"eventOpenBt", "event2Bt", "event2playBt"});
    round_against(win);
    // Once the next round has been accepted, the streak can't be collected until that round is
    // over.
    tap({"event2ChallengeBt", "event2StopBt"});
    EXPECT_EQ(game->text("event2_botMessage_Txt"), "게임진행중에는 포기할 수 없습니다.");
    round_against(loss);
    EXPECT_THAT(game->requests(), Contains(HasSubstr(base::escape_uri("패: 2연승 도전실패"))));

    tap({"event2playBt"});
    round_against(win);
    // The first win is given up by closing the window. Playing again takes the third ticket and
    // starts a new streak, so the next win pays 1000 as a first one.
    tap({"event2closeBt", "event2Bt", "event2playBt"});
    EXPECT_EQ(wallet::diamonds(), 0);
    round_against(win);
    tap({"event2StopBt"});
    EXPECT_EQ(wallet::diamonds(), 1000);
    expect_tidy_screen();
}

class Attendance : public SceneTest {
protected:
    // Opens the calendar in a fresh hub, and returns its alert.
    std::string attend() {
        game->load(core::scenes::hub);
        // Cleared after the load, so the wallet afterwards holds just this day's payment.
        keys::diamond.set(0);
        tap({"bt_attdChk"});
        return game->text("text_alert_message");
    }
};

TEST_F(Attendance, TheServerStampsEachDateOnceAndWrapsAfterFourWeeks) {
    enter_hub();
    std::int64_t paid = 0;
    for (int day = 1; day <= 28; ++day) {
        game->date(fmt::format("2027-03-{:02} 09:00:00", day));
        EXPECT_THAT(attend(), testing::StartsWith(fmt::format("{}일차", day)));
        paid += wallet::diamonds();
    }
    EXPECT_EQ(paid, 3'285'000);
    // The division drops the remainder, so a stock from 900 to 1799 passes.
    EXPECT_EQ(keys::dungeon_ticket(1).get() / 900, 1);
    EXPECT_EQ(player::relic_count(player::relic::SS, 8), 9);
    EXPECT_EQ(attend(), "이미 보상을 수령하였습니다.");
    // Stamps count from 0, so index 27 is day 28.
    EXPECT_TRUE(game->visible("daily_complete[27]"));
    EXPECT_EQ(wallet::diamonds(), 0);
    expect_tidy_screen();

    // More than three weeks are missed, yet the next visit counts as day 1: visits move the
    // calendar on, not dates. The old stamps are cleared with it.
    game->date("2027-04-20 09:00:00");
    EXPECT_EQ(attend(), "1일차 출석보상 획득!\n(보석 45,000개)");
    EXPECT_FALSE(game->visible("daily_complete[1]"));
}

TEST_F(Attendance, ABadAnswerGrantsNothing) {
    enter_hub();
    // Days run from 1 to 28, so 0, 29 and -1 are refused, as is a flag in the wrong case. The
    // button stays only where the number is missing or unreadable; an empty answer takes it away
    // like the refused days.
    for (const auto& [reply, button_stays] : {std::pair{"true,0", false},
                                              {"true,29", false},
                                              {"false,-1", false},
                                              {"", false},
                                              {"True,1", false},
                                              {"true", true},
                                              {"false,x", true}}) {
        SCOPED_TRACE(reply);
        game->reply("quorvel_attend_chk_get.php", reply);
        EXPECT_EQ(attend(), "보상을 수령할 수 없습니다.");
        EXPECT_EQ(wallet::diamonds(), 0);
        EXPECT_FALSE(game->visible("daily_complete[0]"));
        EXPECT_EQ(game->visible("bt_attdChk"), button_stays);
    }
}

TEST_F(Attendance, RelicSetsPassTheCapAndKeepTheFullFlag) {
    enter_hub();
    player::add_relic_set(player::relic::C, 5);
    game->reply("quorvel_attend_chk_get.php", "true,4");
    EXPECT_EQ(attend(), "4일차 출석보상 획득!\n(C급 아티펙트 9SET)");
    // Five sets and the nine of day 4 make 14; the reward is not cut at the cap, and the full flag
    // is set.
    EXPECT_EQ(player::relic_count(player::relic::C, 0), 14);
    EXPECT_EQ(keys::artifact_isMax(player::relic::C).get(), 1);

    // A full flag that the count doesn't bear out: the grant works the flag out again and clears
    // it.
    keys::artifact_isMax(player::relic::SS).set(1);
    game->reply("quorvel_attend_chk_get.php", "true,24");
    attend();
    EXPECT_EQ(keys::artifact_isMax(player::relic::SS).get(), 0);
}

}  // namespace
