/*
 * Fills a count up to or near INT_MAX, takes a grant of it and checks both the text shown and the
 * count left behind. The fixture's methods each walk one route to a grant, setting the keys,
 * replies or rolls it needs, and return the message. A table pairs these routes with a count, its
 * starting value and the exact text expected. One loop runs the whole table in a single game, so
 * it has to undo between cases what the previous one left: open windows, a claimed gift and a full
 * count.
 */
#include <fmt/core.h>

#include <climits>
#include <functional>

#include "core/scenes.h"
#include "local_server/server.h"
#include "modes/gold_target/fever.h"
#include "player/job.h"
#include "player/keys.h"
#include "player/relics.h"
#include "services/platform.h"
#include "settings/coupon_gifts.h"
#include "support/scene_test.h"

namespace {

// Grants whose message names an amount, near and at the limit of their count: the message says what was added.
class GrantsAtTheLimit : public SceneTest {
public:
    // Starts from the hub that the loop has just loaded. The gift can be taken by several cases
    // only because the loop clears its claimed flag each time.
    std::string take_update_gift() {
        tap({"bt_update_reward"});
        return game->text("update_Win");
    }
    // The server's reply carries the day, so any day's reward can be picked without moving the
    // date: day 1 gives gems, day 18 fire dungeon tickets.
    std::string attend(int day) {
        game->reply("quorvel_attend_chk_get.php", "true," + std::to_string(day));
        tap({"bt_attdChk"});
        return game->text("text_alert_message");
    }
    // Exactly one lottery ticket is put in hand, whatever earlier cases left. The roll is queued
    // after the windows are open, right before the tap that uses it.
    std::string scratch(int roll) {
        keys::lotto_cnt.set(1);
        tap({"eventOpenBt", "event1Bt"});
        game->rolls({roll});
        tap({"event1garcharBt"});
        return game->text("event1resultTxt");
    }
    // Window 1 is the operator's, 4 the player's own and 5 the VIP's.
    std::string redeem(int window, const std::string& gift, const std::string& amount, const std::string& message) {
        // Window 1's controls have no number in their names, the others do: window 4 uses
        // coupon_bt4, txt_input4 and the code gift4. The code thus also differs from window to
        // window.
        const std::string suffix = window == 1 ? "" : std::to_string(window);
        game->server().command({"coupon", std::to_string(window), "gift" + suffix, gift, amount, "궁수", message});
        if (window == 5) game->server().command({"vip", "궁수"});
        game->load(core::scenes::play);
        tap({"bt_game5", "useCoupon", "coupon_bt" + suffix});
        game->type("txt_input" + suffix, "gift" + suffix);
        tap({"setting_coupon_box_okBt" + suffix});
        return game->text("txt_alert_message" + suffix);
    }
    // Overwrites the number of promotion tickets, so this route cannot serve a case that tests
    // that count; here it is the rubies that are near the limit.
    std::string promote() {
        keys::quorvel_step.set(140);
        keys::quorvel_incre_ticket.set(1);
        game->load(core::scenes::play);
        tap({"incre1_Bt", "open_win_try"});
        game->rolls({60});
        tap({"bt_try_ok"});
        return game->text("txt_sts_rst");
    }
    std::string claim_fire_tickets() {
        game->load(core::scenes::element_dungeon_menu);
        tap({"dungeon1_bt_click(12)", "bt_dun1_sub1", "bt_get_ticket"});
        return game->text("txt_quesbox_ticket");
    }
    // The package key is set because the expected text includes the line about the package's
    // effect.
    std::string claim_water_tickets() {
        keys::dungeon3_package.set(1);
        tap({"open_dunMenu", "bt_gameMode5_1", "openWindow_dun3", "bt_get_ticket2"});
        game->wait(0.1);
        return game->text("txt_quesbox_ticket2");
    }
    // Missions are numbered from 1 and their buttons from 0, so mission 3 is claimed with button
    // 2. The progress is set before the scene is loaded.
    std::string claim_mission_keys() {
        keys::mission_cnt_now(3).set(10);
        game->load(core::scenes::play);
        tap({"bt_game2", "mission_get_reward_bt[2]"});
        return game->text("alertMessage_message2");
    }
    // At the top job step the soul gem yields promotion tickets. Their count is the one under
    // test, so unlike in promote() it must not be set here.
    std::string use_soul_gem_at_the_top() {
        keys::quorvel_step.set(player::top_job_step);
        keys::cho_dungeon4_stone.set(1);
        game->load(core::scenes::beginner_dungeon_menu);
        tap({"bt_dun(2)", "bt_dun2(5)", "bt_dun2(8)", "bt_dun2(12)"});
        return game->text("txt_dun4_alert");
    }
    // Wins one round with a queued roll and then stops, as the streak is paid out on stopping. The
    // ticket for the round is supplied here.
    std::string stop_after_a_win() {
        keys::event2_ticket_cnt.set(1);
        tap({"eventOpenBt", "event2Bt", "event2playBt"});
        game->rolls({1});
        tap({"event2_bt2", "event2_resut_popup_bt", "event2StopBt"});
        return game->text("event2_resut_popup_txt");
    }
    // Both goals are met whichever quest is asked for. A case for another quest number needs its
    // own goal set here as well.
    std::string finish_quest(int number) {
        keys::guide_num.set(number);
        player::add_relic_set(player::relic::C, 1);  // the goal of quest 15
        keys::dungeon3_effect_step.set(1);           // and of quest 121
        tap({"openWindow", "GetRward"});
        return game->text("txt_message");
    }
    // The reward is replaced after the play scene is loaded and before the video is asked for.
    // Naming only the water flags leaves the other prizes at their defaults, so no fever gold
    // mixes into the message. The middle flag is the potion counted by water_cnt(2).
    std::string watch_in_play(bool for_a_potion) {
        game->load(core::scenes::play);
        tap({"UIButton_click(6)"});
        gold_target::FiverTime_controler::fiver->orvid_reward = {.water = {false, for_a_potion, false}};
        tap({"orvidadsBt", "alertMessage_okBt"});
        game->wait(5.2);
        tap({"ad_close"});
        game->wait(0.2);
        return game->text("alertMessage_message2");
    }
    // The taps lead to the game's entry in either list. The caller also names the text to read,
    // because the two lists answer in different alerts.
    std::string install(const std::vector<std::string>& taps, const std::string& message) {
        game->load(core::scenes::play);
        for (const std::string& name : taps) tap({name});
        tap({"market_install", "market_back"});
        game->platform().device.paused(false);
        game->wait(0.2);
        return game->text(message);
    }
    std::string watch_for_a_gold_ticket() {
        keys::allow_Lv.set(100);
        game->load(core::scenes::beginner_dungeon_menu);
        tap({"bt_dun(0)", "openWin1", "bt_Ok"});
        game->wait(5.5);
        tap({"ad_close"});
        return game->text("txt_alert_message");
    }
    std::string visit_the_site() {
        game->load(core::scenes::play);
        tap({"bt_game7", "window1Bt3", "window_tab3_1_bt2", "alertMessage_okBt2"});
        return game->text("alertMessage_message");
    }
    // The second row pays once a day, so every further case that uses it needs a date of its own.
    // The date is moved before the row is tapped.
    std::string watch_video_on(const std::string& date, const std::string& row) {
        game->date(date);
        return watch_video(row);
    }
    // Leaves the alert open after reading it; the loop's next load of the hub clears it away.
    std::string watch_video(const std::string& row) {
        tap({"videoBtCon(1)", "bt_video_rwd" + row + "/openWin1", "bt_Ok"});
        game->wait(5.2);
        tap({"ad_close"});
        game->wait(0.2);
        return game->text("txt_alert_message");
    }
};

// Tails of the limit line. Each case writes the opening bracket and the name of the goods in
// front, as in "(보석 ", and the closing bracket is here.
constexpr const char* some = "보유 한도에 도달해 일부만 받았습니다)";
constexpr const char* none = "보유 한도에 도달해 받지 못했습니다)";

TEST_F(GrantsAtTheLimit, EachMessageNamesWhatWasAdded) {
    using Fixture = GrantsAtTheLimit;
    const auto gift = [](const char* diamonds) {
        return fmt::format("업데이트를 기념하는 선물입니다.\n<color=#7fe3ff>다이아 {}개</color>를 받았습니다!",
                           diamonds);
    };
    // The count under test is held as a key, so the loop can set, read and erase it without
    // knowing which goods it stands for.
    struct Case {
        const char* what;
        engine::Key<int> count;
        int held;
        std::function<std::string(Fixture&)> take;
        std::string shown;
    };
    // A start of INT_MAX less the whole grant must fit without a limit line, as with 250,000 for
    // the gift. At INT_MAX - 5 the same gift adds 5, and the text names 5 and adds the line for a
    // part. At INT_MAX nothing is added, and the amount disappears from the text, leaving the line
    // for none. When several goods are granted, only the one at its limit is cut: quest 121 still
    // names 10 bars when its rubies shrink to 7.
    const Case cases[] = {
        {"gift that fits", keys::diamond, INT_MAX - 250'000, &Fixture::take_update_gift, gift("250,000")},
        {"gift cut short", keys::diamond, INT_MAX - 5, &Fixture::take_update_gift, gift("5") + "\n(다이아 " + some},
        {"gift at the limit", keys::diamond, INT_MAX, &Fixture::take_update_gift,
         "업데이트를 기념하는 선물입니다.\n(다이아 " + std::string(none)},
        {"attendance that fits", keys::diamond, INT_MAX - 45'000, [](Fixture& f) { return f.attend(1); },
         "1일차 출석보상 획득!\n(보석 45,000개)"},
        {"attendance cut short", keys::diamond, INT_MAX - 1'234, [](Fixture& f) { return f.attend(2); },
         std::string("2일차 출석보상 획득!\n(보석 1,234개)\n(보석 ") + some},
        {"tickets at the limit", keys::dungeon_ticket(1), INT_MAX, [](Fixture& f) { return f.attend(18); },
         std::string("18일차 출석보상 획득!\n(불의던전 티켓 ") + none},
        {"lottery cut short", keys::diamond, INT_MAX - 10, [](Fixture& f) { return f.scratch(40); },
         std::string("축하드립니다. \n보석 10개 획득!!\n(보석 ") + some},
        {"jackpot that fits", keys::diamond, 0, [](Fixture& f) { return f.scratch(100); },
         "초대박 축하드립니다. \n1%의 확률로 보석 100만개 획득!!"},
        {"video gems cut short", keys::diamond, INT_MAX - 7, [](Fixture& f) { return f.watch_video("3"); },
         std::string("무료 보석 7개를 획득하셨습니다.\n(보석 ") + some},
        {"operator's coupon cut short", keys::diamond, INT_MAX - 99,
         [](Fixture& f) { return f.redeem(1, "dia", "100000", "보석 10만개 지급!"); },
         std::string("보석 99개 획득!\n(보석 ") + some},
        {"promotion rubies cut short", keys::ruby, INT_MAX - 2'999, &Fixture::promote,
         std::string("<color=#00FF41FF>루비</color> 2,999개 획득\n(루비 ") + some},
        {"daily tickets cut short", keys::dungeon_ticket(1), INT_MAX - 3, &Fixture::claim_fire_tickets,
         std::string("불의던전 티켓 3장 수령완료.\n(불의던전 티켓 ") + some},
        {"package's daily tickets cut short", keys::dungeon_ticket(3), INT_MAX - 4, &Fixture::claim_water_tickets,
         std::string("물의던전 티켓 4장 수령완료\n(물의던전 패키지 구매효과 적용)\n(물의던전 티켓 ") + some},
        {"mission's keys cut short", keys::pvp_key, INT_MAX - 47, &Fixture::claim_mission_keys,
         std::string("PVP 열쇠 47개를 받았습니다.\n(PVP 열쇠 ") + some},
        {"soul gem at the top, tickets at the limit", keys::quorvel_incre_ticket, INT_MAX,
         &Fixture::use_soul_gem_at_the_top, std::string("축하드립니다!\n(벨코르 승급권 ") + none},
        {"VIP coupon cut short", keys::diamond, INT_MAX - 7,
         [](Fixture& f) { return f.redeem(5, "dia", "5000", "보석 5000개 지급!"); },
         std::string("보석 7개 획득!\n(보석 ") + some},
        {"player's coupon of rubies cut short", keys::ruby, INT_MAX - 7,
         [](Fixture& f) { return f.redeem(4, "ruby", "5000", "루비 5000개 지급!"); },
         std::string("루비 7개 획득!\n(루비 ") + some},
        {"video gems at the limit", keys::diamond, INT_MAX, [](Fixture& f) { return f.watch_video(""); },
         std::string("(보석 ") + none},
        {"video tickets cut short", keys::lotto_cnt, INT_MAX - 1, [](Fixture& f) { return f.watch_video("2"); },
         std::string("보상이 지급되었습니다.\n(벨또복권 ") + some},
        // It is paid once a day.
        {"video's game tickets cut short", keys::event2_ticket_cnt, INT_MAX - 1,
         [](Fixture& f) { return f.watch_video_on("2027-01-05 12:00:00", "2"); },
         std::string("보상이 지급되었습니다.\n(묵찌빠 이용권 ") + some},
        {"video's gold dungeon tickets at the limit", keys::cho_dungeon_ticket(1), INT_MAX,
         [](Fixture& f) { return f.watch_video_on("2027-01-06 12:00:00", "2"); },
         std::string("보상이 지급되었습니다.\n(골드던전 입장권 ") + none},
        {"streak cut short", keys::diamond, INT_MAX - 10, &Fixture::stop_after_a_win,
         std::string("1연승 보상획득.\n보석 +10개\n(보석 ") + some},
        {"quest cut short", keys::diamond, INT_MAX - 5, [](Fixture& f) { return f.finish_quest(15); },
         std::string("<color=#FFAE00FF>[퀘스트15] 완료</color>\n축하드립니다.\n+1억 골드, +5 보석을 "
                     "획득하였습니다.\n(보석 ") +
             some},
        {"quest of several counts, rubies cut short", keys::ruby, INT_MAX - 7,
         [](Fixture& f) { return f.finish_quest(121); },
         std::string("<color=#FFAE00FF>[퀘스트121] 완료</color>\n축하드립니다.\n+10 금괴, +5,000만 보석, +7 루비를 "
                     "획득하였습니다.\n(루비 ") +
             some},
        {"quest of several counts, bars cut short", keys::gold_money, INT_MAX - 3,
         [](Fixture& f) { return f.finish_quest(121); },
         std::string("<color=#FFAE00FF>[퀘스트121] 완료</color>\n축하드립니다.\n+3 금괴, +5,000만 보석, +5,000 루비를 "
                     "획득하였습니다.\n(금괴 ") +
             some},
        {"second network's gems cut short", keys::diamond, INT_MAX - 1,
         [](Fixture& f) { return f.watch_in_play(false); }, std::string("보석 1개를 획득하셨습니다.\n(보석 ") + some},
        {"potion at the limit", keys::water_cnt(2), INT_MAX, [](Fixture& f) { return f.watch_in_play(true); },
         std::string("(마법의 묘약 ") + none},
        {"second network's gems at the limit beside a potion", keys::diamond, INT_MAX,
         [](Fixture& f) { return f.watch_in_play(true); },
         std::string("마법의 묘약 1개를 획득하셨습니다.\n(보석 ") + none},
        {"gold dungeon ticket at the limit", keys::cho_dungeon_ticket(1), INT_MAX, &Fixture::watch_for_a_gold_ticket,
         std::string("(골드던전 입장권 ") + none},
        {"site cut short", keys::diamond, INT_MAX - 100, &Fixture::visit_the_site,
         std::string("무료보석 100개를 획득하셨습니다.\n(보석 ") + some},
        {"free game installed at the limit", keys::diamond, INT_MAX,
         [](Fixture& f) {
             // In this list the limit line stands before the invitation to install more games.
             return f.install({"bt_game7", "window1Bt3", "window1Bt3_3", "window_tab3_3_bt3"}, "alertMessage_message");
         },
         std::string("(보석 ") + none + "\n\n 아래 게임들도 설치하셔서 더 많은 보석을 얻으세요."},
        {"offer wall's game installed cut short", keys::diamond, INT_MAX - 60,
         [](Fixture& f) {
             // Here the limit line comes after the invitation, the other way round from the case
             // above, so the two expected texts cannot share one ending.
             return f.install({"bt_game7", "window1Bt3", "window1Bt3_2", "example.ghosts"}, "alertMessage_message2");
         },
         std::string("무료보석 60개를 획득하셨습니다.\n\n 아래 게임들도 설치하셔서 더 많은 보석을 얻으세요.\n(보석 ") +
             some},
        {"event coupon at the limit", keys::diamond, INT_MAX,
         [](Fixture&) { return options::event_gift(3, "b3")->grant(); }, std::string("(보석 ") + none},
        {"event coupon of many goods", keys::lotto_cnt, INT_MAX - 2,
         [](Fixture&) { return options::event_gift(2, "b11")->grant(); },
         std::string("예탑쿠폰 사용!\n(벨또복권 ") + some},
    };
    // Entered once for the whole table: keys set by one case are still there in the next unless
    // the loop or a route sets them again.
    enter_hub();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        keys::isGetRewarded523.set(0);
        // Gives every case the same starting screen. Routes that do not load a scene of their own,
        // such as attend() and scratch(), depend on it.
        game->load(core::scenes::hub);
        // The diamonds go to 0 first and the count under test is set after that. In the other
        // order each diamond case would start from 0 instead of its held value.
        keys::diamond.set(0);
        each.count.set(each.held);
        EXPECT_EQ(each.take(*this), each.shown);
        // Every grant but one reaches the limit exactly or would pass it, so the count must end at
        // INT_MAX and not wrap round. The jackpot alone starts from 0 and ends at its full
        // 1,000,000.
        EXPECT_EQ(each.count.get(), each.held == 0 ? 1'000'000 : INT_MAX);
        // Removes the full count, so that it does not cut short a grant of the same goods in a
        // later case.
        each.count.erase();
    }
}

}  // namespace
