/*
 * Checks the rules and the menu of the fire and earth dungeons. The rule tests write stored keys
 * and call level_refusal or trade directly. The menu tests write the same kind of keys, enter the
 * menu, press buttons by name and read the labels back, so what a press may do depends on the keys
 * set before it. Scripted rolls, dates and server replies have to be in place before the tap that
 * uses them.
 */
#include <limits>

#include "core/events.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "modes/dungeons/elements/crafting.h"
#include "modes/dungeons/elements/dungeon_test.h"
#include "modes/dungeons/elements/menu.h"

namespace {

using namespace elements;
using testing::Contains;
using testing::HasSubstr;

constexpr int most = std::numeric_limits<int>::max();

using ElementRules = RuleTest;
using ElementMenu = DungeonTest;

// A case lowers one key to just under its mark. For the health gate, 454,546 HP at +120% is
// 1,000,001, while at +119% it is about 995,456 and falls short of a million.
TEST_F(ElementRules, EachGateRefusesJustBelowItsMarkAndTheLevelComesAfterThem) {
    struct Case {
        Element element;
        engine::Key<int> key;
        int value;
        const char* refusal;
    };
    for (const Case& each : std::vector<Case>{
             {fire, keys::pvp_intNowLv(6), 24, "입장조건 미충족 : 6종장비 25LV(MAX)"},
             {fire, keys::pvp_intNowLv(8), 19, "입장조건 미충족 : 반지,목걸이 20LV"},
             {fire, keys::chowor_num(1), 119, "입장조건 미충족 : 체력 100만"},
             {fire, fire.tickets(), 0, "불의던전 티켓이 부족합니다."},
             {earth, keys::chowor_num(2), 149, "입장조건 미충족 : 투구초월 +150%"},
             {earth, fire.spirit(), 3499, "입장조건 미충족 : 불의정령 +3500%"},
         }) {
        // Restores the gates that the previous case broke; the check after it proves that the
        // refusal comes from the one key changed next.
        just_pass_gates(each.element);
        EXPECT_EQ(level_refusal(each.element, 1), std::nullopt);
        each.key.set(each.value);
        EXPECT_EQ(level_refusal(each.element, 1), each.refusal);
    }
    // With the gates open again and no level cleared, level 1 is the highest that may be entered,
    // so 2 is refused.
    just_pass_gates(fire);
    EXPECT_EQ(level_refusal(fire, {}), "숫자를 입력하세요!");
    EXPECT_EQ(level_refusal(fire, 0), "입장할 수 없는 스테이지입니다.");
    EXPECT_EQ(level_refusal(fire, 2), "아직 입장할 수 없는 스테이지입니다.");
    // A best level of the largest int leaves the fixed limit of 100 as the only bar, and would
    // overflow if one were added to it.
    fire.max_stage().set(most);
    EXPECT_EQ(level_refusal(fire, 100), std::nullopt);
    EXPECT_EQ(level_refusal(fire, 101), "101LV 부터는 곧 업데이트예정입니다.");
}

// One piece costs 100 stones and sells for 100. Ten pieces need 1000, so 999 stones buy nothing;
// the refused calls take nothing either, since one piece then leaves 999 - 100 = 899.
TEST_F(ElementRules, AnExchangeNeedsItsWholePriceAndRoomForItsGoods) {
    earth.stones().set(999);
    EXPECT_FALSE(trade(earth, {10, true}).done);
    EXPECT_EQ(trade(earth, {10, true}).refusal, "");
    EXPECT_TRUE(trade(earth, {1, true}).done);
    EXPECT_EQ(earth.stones().get(), 899);

    // Room for 99 stones is one too few for the 100 that a piece brings, and the piece must not be
    // lost. Taking one stone away makes the sale fit exactly.
    earth.stones().set(most - 99);
    EXPECT_EQ(trade(earth, {1, false}).refusal, "땅의 제련석 보유 한도를 초과하여\n교환할 수 없습니다.");
    EXPECT_EQ(earth.pieces().get(), 1);
    earth.stones().take(1);
    EXPECT_TRUE(trade(earth, {1, false}).done);
    EXPECT_EQ(earth.stones().get(), most);
}

// Opening fire folds the earth buttons away.
TEST_F(ElementMenu, OneElementUnfoldsAtATimeAndTheStepperStaysInRange) {
    enter_menu();
    tap({"dungeon2_bt_click(12)", "dungeon1_bt_click(12)"});
    EXPECT_FALSE(game->visible("bt_dun2_sub1"));
    tap({"bt_dun1_sub1"});
    expect_tidy_screen();

    // Button 2 steps down and stops at 1; button 3 steps up and stops at the largest int. It does
    // pass 100, because the level limit is applied on entry and not by the stepper.
    for (const auto& [typed, button, shown] :
         {std::tuple("1", 2, "1"), std::tuple("100", 3, "101"), std::tuple("2147483647", 3, "2147483647")}) {
        game->type("txtF_InputField", typed);
        tap({fmt::format("dungeon1_bt_click({})", button)});
        EXPECT_EQ(game->text("txtF_InputField"), shown);
    }
    // A new hero fails at the equipment gate, and a refused entry must not spend a ticket.
    tap({"dungeon1_bt_click(5)"});
    EXPECT_EQ(game->text("txt_explain1"), "입장조건 미충족 : 6종장비 25LV(MAX)");
    EXPECT_EQ(fire.tickets().get(), 100);
}

TEST_F(ElementMenu, AStrongerSpiritIsKeptAndOpensTheBossWindow) {
    earth.stones().set(6001);
    earth.pieces().set(3);
    earth.spirit().set(4999);
    enter_menu();
    tap({"dungeon2_bt_click(12)", "bt_dun2_sub2"});
    EXPECT_EQ(game->text("txt_result_message2"), "땅의정령 +5000%부터 입장가능\n현재 옵션 : +4999%");
    tap({"result_popUp_close2", "bt_dun2_sub1", "dungeon2_bt_click(7)"});

    // The rolls are scripted before the tap that crafts, as the tap uses them up.
    const auto make = [&](const char* stones, const std::vector<int>& rolls) {
        game->type("txtF_cre_InputField2", stones);
        game->rolls(rolls);
        tap({"dungeon2_bt_click(11)"});
    };
    make("3001", {});
    EXPECT_EQ(game->text("txt_cre_explain2"), "최고 3000개 까지만 제련가능.");
    // 2000 is safe, 2001 is halved, and 2500 stays on a roll of 10.
    make("3000", {2000, 2001, 2500, 9, 10});
    // The first three rolls are the amounts, and the last two decide on the amounts above 2000.
    // The 9 halves 2001 to 1000 and the 10 keeps 2500, so the sum is 2000 + 1000 + 2500 = 5500.
    EXPECT_EQ(earth.spirit().get(), 5500);
    EXPECT_THAT(game->requests(), Contains(HasSubstr("ticket_cnt=3001&stone_cnt=3000&result=5500(3)")));
    tap({"result_popUp_close2"});
    // A weaker result is reported as lower and does not replace the stored 5500, which the boss
    // window below still needs.
    make("1", {});
    EXPECT_THAT(game->text("txt_result_message2"), HasSubstr("낮음"));

    tap({"result_popUp_close2", "dungeon2_bt_click(8)", "dungeon2_bt_click(1)", "bt_dun2_sub2"});
    // 6001 - 3000 - 1 = 3000, so the refused attempt with 3001 took no stones.
    EXPECT_EQ(game->text("now_dun2_2_stone"), "땅의 제련석 : 3000개");
    expect_tidy_screen();
}

TEST_F(ElementMenu, TheHelmetReachesItsTopAndThenAwakens) {
    fire.spirit().set(6200);
    fire.pieces().set(1700);
    fire.stones().set(49'999);
    helmet_forge.step().set(4);
    enter_menu();
    // At +4 the awakening window must stay shut, as it needs the helmet at its top step of +5.
    tap({"dungeon1_bt_click(12)", "bt_dun1_sub2", "dungeon1_2_bt_click(17)"});
    EXPECT_FALSE(game->visible("win_dun1_3_cre"));

    tap({"dungeon1_2_bt_click(7)"});
    // A roll of 2 fails and a roll of 1 succeeds. The third press gets no roll, because the helmet
    // is already at +5.
    game->rolls({2, 1});
    for (const char* result :
         {"용의투구 +5강 제작실패.", "축하드립니다. \n용의투구 +5강 성공!!", "이미 용의투구 +5강 입니다."}) {
        tap({"dungeon1_2_bt_click(11)"});
        EXPECT_EQ(game->text("txt_cre1_2_result"), result);
    }
    tap({"dungeon1_2_bt_click(8)", "dungeon1_2_bt_click(17)", "dungeon1_2_bt_click(21)"});
    EXPECT_EQ(game->text("txt_cre1_3_result"), "불의제련석 부족합니다.\n(1회 시도당 5만개필요)");
    expect_tidy_screen();

    // One more stone makes the price of 50,000 exactly. Ending at 0 also shows that the forging
    // before it took no stones.
    fire.stones().tally(1);
    game->rolls({1});
    tap({"dungeon1_2_bt_click(21)"});
    EXPECT_EQ(game->text("txt_dun1_2_effect"), "용의투구 각성 +1강");
    EXPECT_EQ(game->text("txt_dun1_2_effect2"), "능력치 : 체력 +40,000%");
    EXPECT_EQ(game->text("now_dun1_2_cre_stone"), "불의조각 : 0개");
    EXPECT_EQ(game->text("now_dun1_stone"), "불의 제련석 : 0개");
}

TEST_F(ElementMenu, TicketsComeOnceADayForEachElement) {
    keys::dungeon_skill_time(2).set(1);
    earth.spirit().set(5000);
    // Reads the message before closing the box, and hands it back so that the caller can compare
    // it.
    const auto claim = [&](const std::string& two, const char* close) {
        tap({"bt_get_ticket" + two});
        const std::string text = game->text("txt_quesbox_ticket" + two);
        tap({close});
        return text;
    };
    // Loads the menu afresh, so that a second claim is judged by what was stored and not by what
    // the open menu remembers.
    const auto claim_fire = [&] {
        game->load(core::scenes::element_dungeon_menu);
        tap({"dungeon1_bt_click(12)", "bt_dun1_sub1"});
        return claim("", "dungeon1_bt_click(15)");
    };
    enter_menu();
    game->date("2027-03-01 10:00:00");
    tap({"dungeon2_bt_click(12)", "bt_dun2_sub2"});
    EXPECT_EQ(claim("2", "dungeon2_bt_click(15)"), "땅의던전 티켓 100장 수령완료\n(땅의던전 패키지 구매효과 적용)");
    EXPECT_EQ(game->text("now_dun2_2_ticket"), "땅의던전 티켓 : 200장");

    EXPECT_EQ(claim_fire(), "불의던전 티켓 10장 수령완료.");
    EXPECT_EQ(claim_fire(), "오늘의 티켓은 이미 수령하였습니다.");
    // Fourteen hours after the first claim is enough, since the calendar day counts and not a span
    // of 24 hours.
    game->date("2027-03-02 00:00:00");
    EXPECT_EQ(claim_fire(), "불의던전 티켓 10장 수령완료.");
    // Fire has already been claimed on this date, yet the message is the server's refusal, so that
    // answer goes before the check of the day.
    game->reply("quorvel_chk_dun1_ticket_get.php", "true\n");
    EXPECT_EQ(claim_fire(), "티켓을 수령할 수 없습니다.");
    game->network(false);
    EXPECT_EQ(claim_fire(), "인터넷 연결을 확인하세요.");
    // 100 + 10 + 10: the three refused claims added nothing.
    EXPECT_EQ(fire.tickets().get(), 120);
}

TEST_F(ElementMenu, TheShopAlwaysOpensAtFireAndTheMenuFollowsIt) {
    earth.pieces().set(10);
    enter_menu();
    tap({"dungeon2_bt_click(12)", "bt_dun2_sub1", "dun_shop", "bt_tab(2)", "dun2_tab2", "bt_buy_dun2(5)"});
    expect_tidy_screen();
    tap({"closeWin"});
    EXPECT_EQ(game->text("now_dun2_stone"), "땅의 제련석 : 1000개");
    // The shop was left on the earth tab, and must still come back with the fire window.
    tap({"dun_shop"});
    EXPECT_TRUE(game->visible("dun1_shop_win"));
    EXPECT_FALSE(game->visible("dun2_shop2_win"));
}

TEST_F(ElementMenu, TheExitShowsAnInterstitialOnlyToAPlayerWhoNeverPaid) {
    enter_hub();
    tap({"open_dunMenu", "open_window(3)"});
    EXPECT_EQ(game->text("dun_select_mune/txt_message"), "요일던전은 업데이트 준비중입니다.");

    // The connected handler holds its own share of the counter, so the counter lives as long as
    // the handler does.
    const auto shown = std::make_shared<int>(0);
    core::events().show_interstitial.connect([shown] { ++*shown; });
    // The totals run on from case to case: only the last, an unpaid player with a roll of 1,
    // raises the count.
    for (const auto& [paid, roll, total] : {std::tuple(0, 2, 0), std::tuple(1100, 1, 0), std::tuple(0, 1, 1)}) {
        keys::isInapp.set(paid);
        game->load(core::scenes::element_dungeon_menu);
        game->rolls({roll});
        tap({"bt_click(0)"});
        EXPECT_EQ(*shown, total);
        EXPECT_EQ(game->scene(), core::scenes::play);
    }
}

TEST_F(ElementMenu, TheHandlersThatNoButtonHas) {
    enter_menu();
    auto& menu = game->runtime().scene()->get<dungen_menu_con>();
    tap({"dungeon2_bt_click(12)"});
    // Unlike the button, this handler leaves the earth buttons unfolded; the next press on fire
    // then folds both.
    menu.toggle_fire_modes_alone();
    EXPECT_TRUE(game->visible("bt_dun1_sub2") && game->visible("bt_dun2_sub2"));
    tap({"dungeon1_bt_click(12)"});
    EXPECT_FALSE(game->visible("bt_dun1_sub2") || game->visible("bt_dun2_sub2"));

    menu.announce_earth_boss();
    EXPECT_EQ(game->text("txt_result_message2"), "업데이트 준비중입니다.\n\n입장조건 : 땅의정령 +5000%");

    menu.bt_click(6);
    EXPECT_TRUE(heard("effect_sound_alert"));
    // This handler enters the fire dungeon with a hero who fails the gates, and takes no ticket.
    menu.bt_click(1);
    game->wait(2);
    EXPECT_EQ(game->scene(), fire.normal_scene);
    EXPECT_EQ(fire.tickets().get(), 100);
}

}  // namespace
