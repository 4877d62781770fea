/*
 * Checks the beginner's road: its entry conditions, its relic rolls and the ten-minute run with
 * its rewards, automatic retry and shops. The seconds left are kept in a key, so a run can be left
 * and resumed without another ticket. A fresh start takes one ticket and sets 600 seconds.
 */
#include "beginner_test.h"
#include "player/mode.h"

namespace {

using namespace beginner;
using testing::HasSubstr;

using RoadRules = RuleTest;

TEST_F(RoadRules, TheGateNamesTheFirstThingThatIsMissing) {
    just_pass_the_road_gate();
    EXPECT_THAT(*road_refusal(), HasSubstr("입장권이 부족합니다"));
    // One second left from an unfinished run is as good as a ticket.
    keys::cho_dun4_time.set(1);
    EXPECT_EQ(road_refusal(), std::nullopt);
    // Nothing is mended between the steps, so each new message proves that its check comes before
    // those already failing. Relic grades are tested from C upwards, then the eight pieces, the
    // four pieces and last the ticket.
    keys::chowor_num(3).erase();
    EXPECT_EQ(road_refusal(), "4종 장비 초월 200% 불충족");
    keys::pvp_intNowLv(8).set(24);
    EXPECT_EQ(road_refusal(), "8종 장비 25LV 불충족");
    for (const auto& [grade, text] : {std::pair{5, "SS급 아티팩트 100SET 불충족"},
                                      {4, "S급 아티팩트 35SET 불충족"},
                                      {3, "A급 아티팩트 20SET 불충족"},
                                      {2, "B급 아티팩트 15SET 불충족"},
                                      {1, "C급 아티팩트 10SET 불충족"}}) {
        keys::artifact_isMax(grade).set(0);
        EXPECT_EQ(road_refusal(), text);
    }
}

TEST_F(RoadRules, RelicRollsAreMultipliedByThePackage) {
    road_package.set(8);
    // The rolls sit on the edges of the ranges: 500 is still C and 501 already B, while 1000 alone
    // is told apart from 999.
    for (const auto& [roll, letter] : {std::pair{500, "C"}, {501, "B"}, {961, "SSS"}, {999, "L"}, {1000, "M"}}) {
        EXPECT_EQ(ranArtifect(roll), letter);
    }
    EXPECT_EQ(engine::Key<int>("artifact5_2_cnt[8]").get(), 64);
    EXPECT_FALSE(keys::artifact_isMax(1).exists());
    // A package number past the known ones multiplies nothing and shows no text.
    road_package.set(9);
    EXPECT_EQ(Cho_dun4_package_Calc(3), 3);
    EXPECT_EQ(package_text(9), "");
    EXPECT_EQ(package_text(5), "★초보자의 길 패키지 5차 적용중(x12배)★");
}

class Road : public BeginnerTest {
protected:
    // With seconds_left above zero the run is resumed and the tickets stay as they are.
    void enter_run(int tickets, int seconds_left = 0) {
        enter_menu();
        just_pass_the_road_gate();
        road_tickets.set(tickets);
        keys::cho_dun4_time.set(seconds_left);
        tap({"bt_dun(2)", "bt_dun2(4)"});
        ASSERT_EQ(game->scene(), core::scenes::beginners_road);
    }
};

TEST_F(Road, AWholeRunRollsFiftyNineTimesEvenIfItIsLeftOnTheWay) {
    enter_run(1);
    // Leaving in the first second loses nothing.
    tap({"exitGame", "okExitBt", "bt_dun(2)"});
    EXPECT_EQ(game->text("txt_remain_time"), "10:00");
    tap({"bt_dun2(4)"});
    EXPECT_FALSE(game->visible("gauge[0]"));
    game->rolls(std::vector(61, 3));
    keys::ruby.set(largest_int - 1);

    // Stops three seconds short of the eighth minute, so seven gauges are lit and 600 - 477 = 123
    // seconds remain.
    game->wait(477);
    tap({"exitGame", "okExitBt", "bt_dun(2)", "bt_dun2(4)"});
    EXPECT_EQ(game->text("timer"), "02:03");
    EXPECT_TRUE(game->visible("gauge[6]"));
    EXPECT_FALSE(game->visible("gauge[7]"));
    game->wait(140);
    // The rolls come every ten seconds, with none at the very end: 47 before leaving and 12 after.
    // The result window tells only the shards since the return, 12 * 3 = 36, while the key holds
    // all 177.
    EXPECT_EQ(keys::cho_dungeon4_piece.get(), 59 * 3);
    EXPECT_EQ(game->text("txt_rwdPiece"), "x36조각");
    EXPECT_EQ(game->text("txt_rwdArtifect"), "◈랜덤보상◈\nC급 아티펙트 1SET 획득!");
    EXPECT_EQ(player::relic_count(player::relic::C, 8), 1);
    EXPECT_EQ(keys::ruby.get(), largest_int);
    EXPECT_EQ(game->text("txt_rwdRuby"), "x1개\n(루비 보유 한도에 도달해 일부만 받았습니다)");
    expect_tidy_screen();

    tap({"bt_game_retry", "bt_game_auto"});
    EXPECT_TRUE(game->visible("txt_leckTicket_message"));
    EXPECT_EQ(keys::chodun2_auto.get(), 0);
    tap({"bt_exit"});
    EXPECT_EQ(keys::cho_dun4_time.get(), 0);
}

TEST_F(Road, ShardsThatStopAtTheirLimitAreToldAsTheyWereAdded) {
    enter_run(1);
    game->rolls(std::vector(61, 3));
    // The run earns 59 * 3 = 177 shards but only 100 fit.
    keys::cho_dungeon4_piece.set(largest_int - 100);
    game->wait(620);
    EXPECT_EQ(keys::cho_dungeon4_piece.get(), largest_int);
    EXPECT_EQ(game->text("txt_rwdPiece"), "x100조각\n(영혼의 파편 보유 한도에 도달해 일부만 받았습니다)");
    expect_tidy_screen();
}

TEST_F(Road, TheAutomaticRetryCountsDownCanBeHeldAndTakesOneTicket) {
    enter_run(2, 1);
    tap({"bt_game_auto"});
    // One second finishes the run and two pass of a five-second countdown. Tapping the button
    // again holds it, and a third tap goes on from the same 3.
    game->wait(3);
    EXPECT_EQ(game->text("txt_auto_sec"), "(3초 후 재시작됨)");
    tap({"bt_game_auto"});
    game->wait(10);
    tap({"bt_game_auto"});
    EXPECT_EQ(game->text("txt_auto_sec"), "(3초 후 재시작됨)");
    // Neither the resumed run nor the countdown has cost a ticket. Only the restart takes one.
    EXPECT_EQ(road_tickets.get(), 2);
    game->wait(3);
    EXPECT_EQ(keys::cho_dun4_time.get(), 600);
    game->wait(10);
    EXPECT_EQ(game->text("timer"), "09:50");
    EXPECT_EQ(game->text("txt_ticket_cnt"), "입장권 x1장");
}

TEST_F(Road, ShardsBecomeGemsAndGemsJobStepsAndThenPromotionTickets) {
    enter_menu();
    const int last_price = cho_dun4_step(199);
    keys::cho_dungeon4_try_cnt.set(5000);
    // After 5000 tries the price is still the last one in the table, so this buys two gems and
    // falls one shard short of the third.
    keys::cho_dungeon4_piece.set(3 * last_price - 1);
    keys::quorvel_step.set(139);
    tap({"bt_dun(2)", "bt_dun2(5)"});
    for (int gem = 0; gem < 3; ++gem) tap({"bt_dun2(7)", "bt_dun2(11)", "closeSysMessage"});
    EXPECT_EQ(game->text("txt_dun4_alert"), "1개의 영혼의 파편이\n부족합니다.");
    EXPECT_EQ(game->text("txt_cre_dun4_stone"), "영혼의 보석 x2개");

    tap({"bt_dun2(8)"});
    // The first gem lifts the job step from 139 to 140, its top. The second therefore becomes a
    // promotion ticket, and the third attempt finds no gem left.
    for (const char* answer : {"+1 단계", "승급권 1개", "보석이 부족합니다"}) {
        tap({"bt_dun2(12)", "closeSysMessage"});
        EXPECT_THAT(game->text("txt_dun4_alert"), HasSubstr(answer));
    }
    EXPECT_EQ(keys::quorvel_step.get(), 140);
    EXPECT_EQ(keys::quorvel_incre_ticket.get(), 1);
}

TEST_F(Road, TicketsCostDiamondsAndTheMenuLeadsBackToTheTarget) {
    enter_menu();
    // Exactly the price of the three purchases together, so the balance must end at zero.
    keys::diamond.set(2'750'000);
    tap({"bt_dun(2)", "openDun4TicketShop", "buyDun4Ticket(3)", "buyDun4Ticket(2)", "buyDun4Ticket(1)"});
    EXPECT_EQ(game->text("txt_dun4_ticket_shop_dia"), "x0개");
    EXPECT_EQ(game->text("txt_dun4_ticket"), "초보자의 길 입장권 x11장");
    expect_tidy_screen();

    player::set_mode(player::Mode::stages);
    keys::isInapp.set(1);
    tap({"closeDun4TicketShop", "bt_win_close(2)", "bt_win_close(4)"});
    EXPECT_EQ(game->scene(), core::scenes::play);
    EXPECT_EQ(player::mode(), player::Mode::gold_target);
}

}  // namespace
