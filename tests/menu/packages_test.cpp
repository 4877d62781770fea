/*
 * Checks the shop's offers in the play scene and the video rewards in the hub. A test changes the
 * stored progress or ownership, steps the game so that the screen follows, and reads the badges,
 * texts and buttons. Purchases are caught at the event that asks for a product, so the tests see
 * the product's name without buying it. A recording subclass of the skill run does the same for
 * the calls that a video bonus makes.
 */
#include <fmt/core.h>

#include "ads/skill_run.h"
#include "core/events.h"
#include "engine/scene.h"
#include "menu/step_packages.h"
#include "menu/video_offers.h"
#include "support/scene_test.h"

namespace {

class Packages : public SceneTest {
protected:
    Packages() { enter_play(); }

    void reach_step(int step) {
        keys::quorvel_step.set(step);
        // The badges follow the store when the game steps, so a tap right after the key is set
        // would come too soon.
        game->step();
    }
    // Taps the button with the purchaser out of the way, and returns the product that it asked for.
    std::string product_of(const std::string& button) {
        std::string asked;
        // Takes the real listeners out and leaves an empty event for the recorder. They must be
        // put back before returning, because the recorder refers to a local string. An empty
        // result means that nothing was asked for.
        const auto purchaser = std::exchange(core::events().buy_product, {});
        core::events().buy_product.connect([&](const std::string& product) { asked = product; });
        tap({button});
        core::events().buy_product = purchaser;
        return asked;
    }
};

TEST_F(Packages, EachBadgeDescribesAndSellsTheNextStep) {
    struct Case {
        int step;
        const char *title, *money, *multi, *bonus, *button, *product;
    };
    // The badge is numbered one above the step reached: 19 opens grade20_Bt. The button and
    // product have columns of their own because they can differ from it: step 59 opens grade60_Bt
    // but sells number 41.
    for (const Case& row : {
             Case{19, "20차 전직 패키지", "+20000%", "", "+5500%", "20", "new_package_quorvel_lv20"},
             {20, "1차 각성 패키지", "+21000%", "더블샷 확률 +4%", "+7000%", "21", "package_quorvel_lv21"},
             {59, "20차 신화각성 패키지", "+60000%", "더블샷 확률 +80%", "+650000%", "41", "package_quorvel_lv41"},
             {80, "1차 에픽각성 패키지", "+81000%", "트리플샷 확률 +4%", "+5,000,000%", "81", "package_quorvel_lv81"},
         }) {
        // Each new step also closes the window of the one before.
        reach_step(row.step);
        tap({fmt::format("grade{}_Bt", row.step + 1)});
        EXPECT_EQ(game->text("txt_step"), row.title);
        EXPECT_EQ(game->text("txt_money"), row.money);
        EXPECT_EQ(game->text("txt_multi"), row.multi);
        EXPECT_EQ(game->text("txt_def"), row.bonus);
        EXPECT_EQ(product_of(std::string("buyBt_package10_bt") + row.button), row.product);
        expect_tidy_screen();
    }
    reach_step(3);
    // Opens a window that doesn't belong to step 3. Its bonus text isn't written, so the one left
    // by step 80 is still there.
    game->runtime().scene()->get<menu::gagsung_con>().openWin(4);
    EXPECT_EQ(game->text("txt_def"), "+5,000,000%") << "outside its band the bonus lines stay";
}

TEST_F(Packages, TheDragonWindowFollowsItsDragon) {
    keys::pet1_cnt(1).set(10);
    game->step();
    tap({"bt_package9_2"});
    EXPECT_EQ(product_of("buyBt_package9_2_bt1"), "new_pet_dragon2");
    // The window is still open here, so its text has to follow the store without being opened
    // again.
    keys::pet1_cnt(2).set(3);
    game->step();
    EXPECT_EQ(game->text("txt_Dra2_Step"), "3 단계");
    tap({"bt_package_close9_2"});
    EXPECT_FALSE(game->visible("package_win9_2"));
}

TEST_F(Packages, OffersLeaveTheListOnceOwned) {
    tap({"obj_Package", "gold_bt"});
    EXPECT_EQ(product_of("buyBt_package8_bt2"), "package_gold2");
    expect_tidy_screen();
    tap({"bt_package_close8", "open_kingcho", "tab_click(1)"});
    EXPECT_EQ(game->text("txt_package1_2_cnt"), "(0/3)");
    tap({"close_win", "newyear_con/button", "closeWin"});

    // These keys hold 0 once the thing is owned, while isBuyed_pack_gold2 below holds 1. The
    // bundle bt3 stays as long as one of its parts, here isBuyed_engel, is not owned.
    for (const auto& flag : {keys::isBuyed_girl(1), keys::isBuyed_girl(2), keys::isBuyed_tank, keys::isBuyed_fly})
        flag.set(0);
    game->step();
    EXPECT_TRUE(game->visible("bt3"));
    keys::isBuyed_engel.set(0);
    keys::isBuyed_pack_gold2.set(1);
    game->step();
    EXPECT_FALSE(game->visible("bt3"));
    EXPECT_FALSE(game->visible("gold_bt"));
}

using VideoOffers = SceneTest;

TEST_F(VideoOffers, TheCoolDownCountsFromTheLastView) {
    enter_hub();
    tap({"videoBtCon(1)"});
    // The wait is five minutes: ten seconds after a view 4:50 is left, and at exactly five minutes
    // 0:00. One second later, or with an unreadable time, the label shows the full 05:00. A view
    // 100 seconds in the future gives 300 + 100 seconds, or 6:40.
    for (const auto& [seen, label] : {std::pair{"2027/01/01 08:59:50", "(4:50)"},
                                      {"2027/01/01 08:55:00", "(0:00)"},
                                      {"2027/01/01 08:54:59", "(05:00)"},
                                      {"soon", "(05:00)"},
                                      {"2027/01/01 09:01:40", "(6:40)"}}) {
        // Set again in each round, so time that passed in the round before can't shift the result.
        game->date("2027-01-01 09:00:00");
        keys::rwd_dia2_showTime.set(seen);
        game->step();
        EXPECT_EQ(game->text("txt_remaing_freedia1"), label);
    }
    keys::orvid_cntShow2.set(10);
    game->step();
    EXPECT_EQ(game->text("txt_cnt_freedia2"), "(10/10)");
    // The last view still lies in the future, but with all ten views used no countdown is shown.
    EXPECT_EQ(game->text("txt_remaing_freedia1"), "(05:00)");
    expect_tidy_screen();
}

// Notes the calls in order instead of carrying them out, and lets the test end the run by clearing
// playing.
struct NotedRun : ads::SkillRun {
    explicit NotedRun(engine::Object root) : SkillRun(root) {}
    bool isPlaying() const override { return playing; }
    void gameADplaying() override { calls.push_back("pause"); }
    void gameResume() override { calls.push_back("resume"); }
    void skill_on(int num) override { calls.push_back(fmt::format("skill {}", num)); }

    bool playing = true;
    std::vector<std::string> calls;
};

TEST_F(VideoOffers, ARunBonusIsPaidByAVideoWhileTheRunIsOn) {
    enter_hub();
    engine::Scene& scene = *game->runtime().scene();
    auto& run = scene.add<NotedRun>(scene.root());
    scene.add<menu::bt_show_passive>(scene.mount("menu/RunBonuses.qml"));
    tap({"openWin1(3)", "bt_Ok"});
    // Gives the video time to reach the point where it can be closed.
    game->wait(5.2);
    tap({"ad_close", "closeWin2", "openWin1(1)"});
    // The run ends while the question is open. Accepting must then start no video, so the notes
    // hold one pause, one skill and one resume. The third bonus arrives as skill 2, counted from
    // 0.
    run.playing = false;
    tap({"bt_Ok"});
    EXPECT_THAT(run.calls, testing::ElementsAre("pause", "skill 2", "resume"));
    EXPECT_FALSE(game->visible("win_alert_message1") || game->visible("ad_card"));
}

}  // namespace
