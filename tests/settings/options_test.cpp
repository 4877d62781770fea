/*
 * Drives the options window and its coupon windows through a running game that talks to a local
 * server. Tests prepare codes on that server, or put a fixed answer in place of one endpoint, then
 * act by taps and read the outcome from saved keys, the wallet and screen texts. Coupon tests must
 * call open_coupons first. After that redeem can be called again and again, since it closes the
 * window it opened.
 */
#include "core/request.h"
#include "engine/audio.h"
#include "local_server/server.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace {

using testing::HasSubstr;

class Options : public SceneTest {
protected:
    void open_coupons() {
        enter_play();
        tap({"bt_game5", "useCoupon"});
    }
    // Opens the window, tries the code, and closes it again.
    std::string redeem(int window, const std::string& code) {
        // The first window's widgets carry no number: window 1 taps coupon_bt, window 4 taps
        // coupon_bt4.
        const std::string suffix = window == 1 ? "" : std::to_string(window);
        tap({"coupon_bt" + suffix});
        game->type("txt_input" + suffix, code);
        tap({"setting_coupon_box_okBt" + suffix});
        expect_tidy_screen();
        const std::string message = game->text("txt_alert_message" + suffix);
        tap({"setting_coupon_box_cancleBt" + suffix});
        return message;
    }
};

TEST_F(Options, AllSixSwitchAndTheGoldTargetsOnlyInThatMode) {
    keys::isOptimizeOn.set("true");
    keys::isBuyed_tank.set(1);
    enter_play();
    tap({"bt_game5"});
    expect_tidy_screen();
    tap({"bgm_bt_on", "effect_bt_on", "optimize_bt_on", "pet_bt_on", "fever_bt_on", "fever_go_bt_on"});
    EXPECT_TRUE(engine::Audio::current().muted());
    EXPECT_FALSE(game->visible("obj_tank"));
    // These two keys hold text, so + joins them and one comparison checks both. The fever keys
    // below are numbers and are summed.
    EXPECT_EQ(keys::isPassiveOn.get() + keys::isOptimizeOn.get(), "falsefalse");
    EXPECT_EQ(keys::fever_on.get() + keys::fever_go_on.get(), 0);

    restart();
    enter_play();
    EXPECT_TRUE(engine::Audio::current().muted());
    tap({"setMode(1)", "bt_game5", "pet_bt_off", "bgm_bt_off"});
    EXPECT_EQ(keys::pet_on.get(), 0);
    EXPECT_FALSE(engine::Audio::current().muted());
}

TEST_F(Options, ACampaignsWindowOpensOnlyWhileTheServerSaysSo) {
    game->server().command({"coupon-period", "2", "0"});
    open_coupons();
    EXPECT_FALSE(game->visible("txt_coupon_period"));
    EXPECT_THAT(game->text("txt_coupon_period2"), HasSubstr("사전예약"));
    tap({"coupon_bt2"});
    EXPECT_EQ(game->text("alertMessage_message"), "현재 사용기간이 아닙니다.");
    // No answer at all, unlike an answer that says the campaign is over: the window must stay shut
    // and name the network as the reason.
    game->reply("quorvel_chk_hungry2.php", std::nullopt);
    tap({"alertMessage_okBt", "coupon_bt3"});
    EXPECT_EQ(game->text("alertMessage_message"), core::no_network_text);
    EXPECT_FALSE(game->visible("setting_coupon_box_window3"));
}

TEST_F(Options, ACouponIssuedByTheOperatorIsRedeemedOnceInEachWindow) {
    // The & and = in the first code would cut it short in a query string, so it is redeemed only
    // if the game escapes what the player types.
    for (const char* command : {"coupon 1 a&name=x dia 1", "coupon 2 top b2", "coupon 2 top2 b2", "coupon 3 hungry b5",
                                "coupon 4 mine dia 20 궁수", "coupon 4 theirs dia 9 남", "coupon 5 vip dia 3000"}) {
        // A separate server process writes into the game's own data folder. Waiting for "issued"
        // makes sure that the code is stored before it is tried.
        Process server(program("quorvel-server"),
                       QStringList{"--data", folder.path().c_str()} + QString(command).split(' '));
        ASSERT_EQ(server.next_line(), "issued");
    }
    open_coupons();
    // This refusal must not spend the code, because the same one is redeemed below once the player
    // is a VIP.
    EXPECT_EQ(redeem(5, "vip"), "VIP 회원이 아닙니다!");
    game->server().command({"vip", "궁수"});
    const std::pair<int, const char*> codes[] = {{1, "a&name=x"}, {2, "top"}, {3, "hungry"}, {4, "mine"}, {5, "vip"}};
    for (const auto& [window, code] : codes) redeem(window, code);
    // The commands name 1, 20 and 3000. The other 500 and 1000 come with the codes of windows 2
    // and 3, whose commands give no amount.
    EXPECT_EQ(wallet::diamonds(), 1 + 500 + 1000 + 20 + 3000);

    for (const auto& [window, code] : codes)
        EXPECT_THAT(redeem(window, code), testing::AnyOf(HasSubstr("이미"), HasSubstr("한번만")));
    // This code was never spent. It is refused because window 2 has already paid this player for
    // another code.
    EXPECT_THAT(redeem(2, "top2"), HasSubstr("한번만"));
    EXPECT_EQ(redeem(4, "theirs"), "궁수 님의 쿠폰이 아닙니다.");
    EXPECT_EQ(redeem(1, "none"), "등록되지 않은 쿠폰입니다!");
    EXPECT_EQ(redeem(3, ""), "쿠폰번호를 입력하세요!");
    EXPECT_EQ(wallet::diamonds(), 4521);
}

TEST_F(Options, ACouponWindowClosesWithTheOptionsAndLeavesTheExitPopUpAlone) {
    open_coupons();
    // The third opens only when the server has answered that its campaign runs.
    for (const int window : {4, 3}) {
        tap({"coupon_bt" + std::to_string(window)});
        ASSERT_TRUE(game->visible("setting_coupon_box_window" + std::to_string(window)));
        game->back();
        EXPECT_FALSE(game->visible("window5"));
        EXPECT_FALSE(game->visible("setting_coupon_box_window" + std::to_string(window)));
        tap({"bt_game5"});
        EXPECT_TRUE(game->visible("coupon_bt3")) << "the coupons' page stays as it was";
    }
    // The loop leaves the options open, so the first back closes them and only the second brings
    // up the exit pop-up.
    game->back();
    game->back();
    EXPECT_TRUE(game->visible("window_popup_exit"));
}

TEST_F(Options, AReplyInNoFormThatTheWindowKnowsIsRefusedAndSpendsNothing) {
    struct Case {
        int window;
        const char* endpoint;
        const char* reply;
    };
    const Case cases[] = {
        {1, "quorvel_coupon_n_select.php", "궁수,보석,dia"},
        {2, "quorvel_coupon_top10.php", "<html>error</html>"},
        {3, "quorvel_coupon3_2.php", "b11"},
        {4, "quorvel_coupon_n2_select.php", "false\n"},
        {5, "quorvel_coupon_vip.php", "선물,dia"},
    };
    open_coupons();
    for (const auto& [window, endpoint, reply] : cases) {
        SCOPED_TRACE(endpoint);
        game->reply(endpoint, reply);
        // Takes the sounds played so far, so that the alert heard below belongs to this reply.
        game->sounds();
        EXPECT_THAT(redeem(window, "code"), HasSubstr("다시 시도해"));
        EXPECT_TRUE(heard("effect_sound_alert"));
    }
    EXPECT_EQ(wallet::diamonds(), 0);
    // A code is looked up first and spent by a second request, which must not follow a reply that
    // was refused.
    EXPECT_THAT(game->requests(), testing::Not(testing::Contains(HasSubstr("coupon_use"))));
}

TEST_F(Options, ACodeIsNeitherGrantedTwiceNorSpentForNothing) {
    game->server().command({"coupon", "4", "bad", "ruby", "many", "궁수"});
    game->server().command({"coupon", "4", "good", "ruby", "5", "궁수"});
    open_coupons();
    // The amount "many" is no number. The same message on the second attempt shows that the first
    // did not mark the code as used.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(redeem(4, "bad"), "쿠폰을 사용할 수 없습니다.");
    game->reply("quorvel_coupon_top10.php", std::nullopt);
    EXPECT_EQ(redeem(2, "any"), core::no_network_text);

    tap({"coupon_bt4"});
    game->type("txt_input4", "good");
    // Two taps with no wait between them, as from an impatient player: the balance must end at 5,
    // not 10.
    game->tap("setting_coupon_box_okBt4");
    game->tap("setting_coupon_box_okBt4");
    game->wait(1);
    EXPECT_EQ(wallet::rubies(), 5);
}

}  // namespace
