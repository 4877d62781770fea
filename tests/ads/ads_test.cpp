/*
 * Plays the game through its own buttons to check what its adverts pay, when they refuse and what
 * they say. A test opens a screen and notes the diamonds held, asks for a video or an install,
 * lets it end, then compares the gain, the message and the saved keys. Server replies, dates,
 * rolls and the supply of adverts are set by the tests, so refusals and failures can be called up
 * at will. The test of the reward bands calls its function directly.
 */
#include <algorithm>

#include "ads/placements.h"
#include "base/text.h"
#include "core/events.h"
#include "engine/clock.h"
#include "engine/http.h"
#include "engine/runtime.h"
#include "modes/gold_target/fever.h"
#include "player/missions.h"
#include "player/wallet.h"
#include "playtest/monkey.h"
#include "services/platform.h"
#include "support/scene_test.h"

namespace {

class Ads : public SceneTest {
protected:
    void open_free_rewards() {
        enter_hub();
        tap({"videoBtCon(1)"});
        diamonds_before = wallet::diamonds();
    }
    void ask_for(const std::string& row) { tap({"bt_video_rwd" + row + "/openWin1", "bt_Ok"}); }
    // A video closed after 4 seconds pays nothing in the first test below, so this one stays 5.2
    // seconds. The prize comes a moment after the close, hence the second wait.
    void watch_video() {
        game->wait(5.2);
        tap({"ad_close"});
        game->wait(0.2);
    }
    // Reads the message before closing the alert. The question behind it may or may not still be
    // open, so it is closed only if visible.
    std::string dismiss() {
        const std::string message = game->text("txt_alert_message");
        tap({"closeWin2"});
        if (game->visible("closeWin1")) tap({"closeWin1"});
        return message;
    }
    void open_gem_offer() {
        enter_play();
        diamonds_before = wallet::diamonds();
        tap({"UIButton_click(6)", "orvidadsBt"});
    }
    void open_offer_wall() {
        enter_play();
        diamonds_before = wallet::diamonds();
        tap({"bt_game7", "window1Bt3", "window1Bt3_2"});
    }
    // Counts from the last note of diamonds_before. A test that uses none of the openers has to
    // set that field itself, or the whole balance counts as gain.
    int gained() const { return wallet::diamonds() - diamonds_before; }

    int diamonds_before = 0;
};

using DailyRewardRoll = RuleTest;

// The rolls sit at the edges of the bands, such as 50 for 2,000 and 51 for 10,000. The spending
// limits are strict: roll 96 pays 10,000 at 50,000 spent and 100,000 at 50,001. Roll 100 at
// exactly 300,000 spent pays 10,000.
TEST_F(DailyRewardRoll, PaysByBandAndTheTopTwoOnlyToSpenders) {
    const struct {
        int roll, spent, diamonds;
    } cases[] = {{50, 0, 2'000},        {51, 0, 10'000},        {75, 0, 10'000},        {76, 0, 20'000},
                 {90, 0, 20'000},       {91, 0, 60'000},        {95, 0, 60'000},        {96, 50'000, 10'000},
                 {96, 50'001, 100'000}, {99, 300'001, 100'000}, {100, 300'000, 10'000}, {100, 300'001, 2'000'000}};
    for (const auto& [roll, spent, diamonds] : cases) {
        keys::isInapp.set(spent);
        EXPECT_EQ(ads::getRanRwd(roll), diamonds) << roll;
    }
}

TEST_F(Ads, AVideoPaysOnceAtItsEndAndTimeStandsStillUnderIt) {
    open_free_rewards();
    ask_for("3");
    expect_tidy_screen();
    const auto steps = engine::Clock::current().steps();
    game->wait(4);
    EXPECT_EQ(engine::Clock::current().steps(), steps);
    tap({"ad_close"});
    EXPECT_EQ(gained(), 0);

    // The question is still open after the video that was broken off. Two presses must start a
    // single video: 3,000 and not 6,000, and a daily count of 1, to which the broken-off video
    // adds nothing.
    game->tap("bt_Ok");
    game->tap("bt_Ok");
    watch_video();
    EXPECT_FALSE(game->visible("ad_card"));
    EXPECT_EQ(gained(), 3000);
    EXPECT_EQ(dismiss(), "무료 보석 3000개를 획득하셨습니다.");
    EXPECT_EQ(game->text("txt_cnt_freedia1"), "(1/25)");
}

TEST_F(Ads, TheCapHoldsThroughAFailedDateCheckAndEndsWithTheDate) {
    open_free_rewards();
    keys::orvid_cntShow.set(25);
    // At the cap of 25 only a new date frees the count, so a check that brings none must leave the
    // refusal standing.
    for (const std::optional<std::string>& date : {std::optional<std::string>(), std::optional<std::string>("")}) {
        game->reply("chk_date.php", date);
        ask_for("3");
        EXPECT_EQ(dismiss(), "일일 광고소모량(25회)을 초과 하였습니다.\n\n내일 다시 시도해주세요.");
    }
    game->let_server_answer("chk_date.php");
    game->date("2031-01-01 00:00:00");
    ask_for("3");
    watch_video();
    // The new date starts the count from 0 and this video makes it 1; without the reset it would
    // be 26.
    EXPECT_EQ(keys::orvid_cntShow.get(), 1);
}

TEST_F(Ads, TheFifthButtonSharesTheRewardAndTheCoolDownOfTheFourth) {
    enter_hub();
    game->date("2031-01-01 12:00:00");
    diamonds_before = wallet::diamonds();
    ask_for("5");
    watch_video();
    EXPECT_FALSE(game->visible("win_alert_message1"));
    EXPECT_EQ(dismiss(), "무료 보석 10000개를 획득하셨습니다.");
    // The refusal is told in the fourth's alert, which the fifth's question must not cover.
    ask_for("5");
    EXPECT_FALSE(game->visible("video_rwd5/win_alert_message1"));
    EXPECT_TRUE(dismiss().starts_with("5분에 한번 시청 가능합니다."));

    tap({"videoBtCon(1)"});
    keys::rwd_dia2_showTime.set("2031/01/01 12:00:00");
    // Exactly five minutes after the stored time is still refused, with 0:00 left; one second
    // later the video plays.
    game->date("2031-01-01 12:05:00");
    ask_for("4");
    EXPECT_EQ(dismiss(), "5분에 한번 시청 가능합니다.\n 남은 시간 (0:00)");
    game->date("2031-01-01 12:05:01");
    ask_for("4");
    watch_video();
    // One video from each button, 10,000 apiece, and both raised the same count.
    EXPECT_EQ(gained(), 20'000);
    EXPECT_EQ(keys::orvid_cntShow2.get(), 2);
}

TEST_F(Ads, EachDailyRewardIsPaidOnceADay) {
    open_free_rewards();
    const int lottery = keys::lotto_cnt.get(), tickets = keys::cho_dungeon_ticket(1).get();
    for (const std::string row : {"", "2"}) {
        ask_for(row);
        // A roll of 91 lies in the 60,000 band. The second row pays tickets instead of diamonds,
        // so the total for both rows stays at 60,000.
        game->rolls({91});
        watch_video();
        dismiss();
        tap({"bt_video_rwd" + row + "/openWin1"});
        EXPECT_TRUE(dismiss().starts_with("일일보상" + row + " 수령가능 횟수를 초과"));
    }
    EXPECT_EQ(gained(), 60'000);
    EXPECT_EQ(keys::lotto_cnt.get(), lottery + 2);
    EXPECT_EQ(keys::cho_dungeon_ticket(1).get(), tickets + 4);
    EXPECT_EQ(keys::getDaily(2).get(), 1);

    game->date("2031-01-01 00:00:00");
    tap({"bt_video_rwd/openWin1"});
    EXPECT_TRUE(game->visible("bt_Ok"));
}

TEST_F(Ads, ALimitCheckThatFailsOrAnswersNonsenseSaysSo) {
    struct Case {
        const char* endpoint;
        int scene;
        std::vector<std::string> taps;
    };
    const Case cases[] = {
        {"quorvel_chk_cho_dun1_ticket_get.php",
         core::scenes::beginner_dungeon_menu,
         {"bt_dun(0)", "openWin1", "bt_Ok"}},
        {"quorvel_daily_reward_get.php", core::scenes::hub, {"videoBtCon(1)", "bt_video_rwd/openWin1"}},
    };
    playtest::prepare_save(playtest::Progress::middle);
    enter_hub();
    for (const auto& [endpoint, scene, taps] : cases) {
        for (const engine::Reply& reply : {engine::Reply(), engine::Reply("<html>")}) {
            SCOPED_TRACE(endpoint + std::string(reply ? " nonsense" : " failed"));
            ads::dungeon_tickets.views.set(ads::dungeon_tickets.cap);
            game->reply(endpoint, reply);
            game->load(scene);
            game->step(3);
            // Empties the list of sounds heard so far, so that the alert expected below can only
            // come from the taps.
            game->sounds();
            for (const std::string& name : taps) tap({name});
            EXPECT_TRUE(heard("effect_sound_alert"));
            const std::string told = game->text("txt_alert_message");
            EXPECT_EQ(told, reply ? "서버의 답을 확인하지 못했습니다.\n잠시 후 다시 시도해 주세요."
                                  : "인터넷 연결을 확인하세요.");
        }
    }
}

TEST_F(Ads, TheRewardIsThatOfTheVideoShownWhateverTheKeysSay) {
    enter_play();
    diamonds_before = wallet::diamonds();
    tap({"videoBtCon(1)", "bt_video_rwd3/openWin1"});
    // The keys are changed between the question and its confirmation. The pay must stay the 3,000
    // of row 3; row 4 would give 10,000.
    keys::menu_scene_rwd.set(4);
    keys::now_scene_num.set(3);
    tap({"bt_Ok"});
    watch_video();
    EXPECT_EQ(gained(), 3000);
}

TEST_F(Ads, NoVideoPlaysOfflineUnloadedOrInTheNextScene) {
    game->platform().ad_supply.videos = false;
    open_free_rewards();
    ask_for("3");
    game->platform().ad_supply.videos = true;
    EXPECT_TRUE(dismiss().starts_with("(로딩중)"));
    game->network(false);
    ask_for("3");
    EXPECT_EQ(dismiss(), "인터넷 연결을 확인하세요.");
    game->network(true);
    ask_for("3");
    dismiss();

    tap({"bt_video_rwd3/openWin1"});
    // The scene is left straight after the press, before the video has come up. The pending
    // request must not open an advert over the next scene.
    game->tap("bt_Ok");
    game->load(3);
    game->wait(0.5);
    EXPECT_FALSE(game->visible("ad_card"));
}

TEST_F(Ads, TheSecondNetworkPaysAFinishedVideoEvenIfTheServerIsSilent) {
    keys::orvidShownCnt.set(6);
    open_gem_offer();
    tap({"alertMessage_okBt", "ad_skip"});
    EXPECT_EQ(keys::orvidShownCnt.get(), 6);

    game->reply("insert_orvid_check_sel.php", std::nullopt);
    auto& fever = *gold_target::FiverTime_controler::fiver.get();
    fever.orvid_reward = {.water = {false, true, false}, .fiverGold = true};
    fever.fiverMoney = 325'000'000;
    const int potions = keys::water_cnt(2).get();
    tap({"orvidadsBt", "alertMessage_okBt"});
    watch_video();
    EXPECT_EQ(game->text("alertMessage_message2"), "축하드립니다. \n3억 2500만골드를 획득하셨습니다.");
    // Only a lower bound, since the gold held before is not noted. The message names the gold
    // alone, though gems and a potion are paid as well.
    EXPECT_GE(wallet::money(), 325'000'000);
    EXPECT_EQ(gained(), 2);
    EXPECT_EQ(keys::water_cnt(2).get(), potions + 1);
    EXPECT_EQ(keys::orvid_cntShow.get(), 1);
    EXPECT_EQ(player::mission_progress(player::Mission::videos), 1);
    EXPECT_FALSE(fever.orvid_reward.fiverGold);
}

TEST_F(Ads, TheSecondNetworkRefusesAtTheCapAndTellsOfAFailure) {
    open_gem_offer();
    keys::orvid_cntShow.set(25);
    tap({"alertMessage_okBt"});
    EXPECT_TRUE(game->text("alertMessage_message2").starts_with("일일 광고소모량(25회)"));
    keys::orvid_cntShow.set(24);
    game->platform().ad_supply.failing = true;
    tap({"alertMessage_okBt2", "orvidadsBt", "alertMessage_okBt"});
    EXPECT_EQ(game->text("alertMessage_message2"), "영상시청에 실패하였습니다.");
    EXPECT_EQ(gained(), 0);
}

TEST_F(Ads, LeavingRightAfterAVideoDoesNotLoseItsPrize) {
    open_gem_offer();
    tap({"alertMessage_okBt"});
    game->wait(5.2);
    // Tapped without the wait that watch_video() adds, so the prize is still outstanding when the
    // next scene loads. The load must pay it, not drop it.
    game->tap("ad_close");
    EXPECT_EQ(gained(), 0);
    game->load(2);
    EXPECT_EQ(gained(), 2);
}

TEST_F(Ads, TheOfferWallPaysOnceForAnInstall) {
    open_offer_wall();
    expect_tidy_screen();
    tap({"example.ghosts", "market_back"});
    EXPECT_EQ(gained(), 0);
    tap({"example.ghosts", "market_install"});
    game->tap("market_back");
    game->platform().device.paused(false);
    game->wait(0.2);
    EXPECT_EQ(gained(), 100);
    EXPECT_FALSE(game->visible("example.ghosts"));
    EXPECT_TRUE(game->visible("example.hearts"));
}

TEST_F(Ads, TheOfferWallDistrustsItsList) {
    std::vector<std::string> entries(25, R"({"AppName":"<b>","Package":"x"})");
    // The package name carries an ampersand and an equals sign. Unescaped, they would add a User
    // parameter to the market link and to the request.
    entries[0] = R"({"AppName":"a","Package":"a&User=b","Result":1})";
    game->reply("GetList.php", "{\"list\":[" + base::join(entries) + "]}");
    open_offer_wall();
    // From here the endpoint answers a bare array instead of an object holding a list; the entry
    // from the first answer must still be there to tap.
    game->reply("GetList.php", "[]");
    tap({"window1Bt3", "window1Bt3_2", "a&User=b", "market_install", "market_back"});
    EXPECT_EQ(game->platform().device.last_link, "market://details?id=a%26User%3db");
    EXPECT_EQ(std::ranges::count_if(game->requests(), [](auto& url) { return url.ends_with("Package=a%26User%3db"); }),
              1);
}

TEST_F(Ads, BannerAndInterstitialAreForThoseWhoHaveNotPaid) {
    // The first pass is a player who has not paid. Its end turns the save into a payer's and
    // restarts, so the second pass expects no advert.
    for (const bool paid : {false, true}) {
        game->platform().ad_supply.interstitials = true;
        enter_hub();
        EXPECT_EQ(game->visible("ad_banner"), !paid);
        for (int again = 0; again < 2; ++again) {
            core::events().show_interstitial();
            game->wait(0.1);
            ASSERT_EQ(game->visible("ad_card"), !paid);
            if (!paid) tap({"ad_close"});
        }
        core::events().hide_banner();
        game->step();
        EXPECT_FALSE(game->visible("ad_banner"));
        // The flag against adverts is put at 0, so the amount spent has to switch them off by
        // itself.
        keys::isBuyed_noads(1).set(0);
        keys::isInapp.set(1);
        restart();
    }
}

}  // namespace
