/*
 * Plays the shooting scene through whole fevers and checks the gauge, the music's pitch, the
 * effects and the bonus on the way. A test sets saved keys, enters the scene with enter_play() and
 * lets game time pass with wait() or step(), because the checks read what the running scene has
 * shown or stored. Keys that shape the scene from its start are set before enter_play(); those set
 * later test a change in mid-scene.
 */
#include "modes/gold_target/fever.h"

#include "engine/audio.h"
#include "support/scene_test.h"

namespace {

class Fever : public SceneTest {
protected:
    // No timed shots, so that all gold is the fever's.
    Fever() { keys::autoAllow_time.set(1e6f); }

    static gold_target::FiverTime_controler& fever() { return *gold_target::FiverTime_controler::fiver.get(); }
    static float pitch() { return engine::Audio::current().pitch("bgm_sound_2"); }
    std::string gauge() { return game->text("fiverGaugeBarText"); }
};

TEST_F(Fever, FillsInAHundredSecondsLastsFifteenAndOffersItsBonus) {
    enter_play();
    game->wait(4);
    EXPECT_EQ(gauge(), "5%");
    game->wait(96);
    EXPECT_EQ(gauge(), "피버타임(15초)");
    EXPECT_EQ(pitch(), 1.5f);
    EXPECT_TRUE(game->visible("obj_man_fever"));
    EXPECT_EQ(keys::mission_cnt_now(4).get(), 1);

    game->wait(15);
    EXPECT_FALSE(fever().isFiverTimeNow);
    EXPECT_EQ(pitch(), 1);
    EXPECT_EQ(game->text("alertMessage_message"), "동영상 광고를 시청하시고\n5만 6000무료골드를 획득하시겠습니까??");
    expect_tidy_screen();
}

TEST_F(Fever, PotionsWorkOnlyInTheirOwnState) {
    keys::isBuyed_noads(2).set(1);
    enter_play();
    tap({"fiver_water2"});
    EXPECT_TRUE(heard("effect_sound_alert"));
    EXPECT_EQ(keys::water_cnt(2).get(), 2);

    tap({"fiver_water1"});
    EXPECT_EQ(gauge(), "51%");
    // Of these four taps the water1 is refused, since the fever is already running: its count
    // stays at x1, and the other three join the earlier water1 to make the mission count 4.
    tap({"fiver_water3", "fiver_water1", "fiver_water2", "fiver_water2"});
    EXPECT_EQ(game->text("fiver_water1_txt"), "x1");
    EXPECT_EQ(keys::mission_cnt_now(3).get(), 4);
    game->wait(1);
    EXPECT_EQ(gauge(), "피버타임(30초)");

    const auto before = wallet::money();
    game->wait(31);
    EXPECT_EQ(wallet::money() - before, 56'000);
}

TEST_F(Fever, TheWidestPotionCountsFitOnTheirButtons) {
    for (int potion = 1; potion <= 3; ++potion) keys::water_cnt(potion).set(INT32_MAX);
    enter_play();
    EXPECT_EQ(game->text("fiver_water3_txt"), "x2147483647");
    expect_tidy_screen();
}

TEST_F(Fever, TheBackKeyDropsABonusOfferForGood) {
    keys::water_cnt(1).set(0);
    enter_play();
    tap({"fiver_water3"});
    game->wait(22);
    ASSERT_TRUE(game->visible("fiver_exit_message"));
    game->back();

    // With no water1 left, the tap opens an offer of its own. Accepting it must claim that potion
    // alone; a leftover of the dropped offer would show in fiverGold.
    tap({"fiver_water1"});
    EXPECT_FALSE(game->visible("fiver_exit_message"));
    game->tap("alertMessage_okBt");
    EXPECT_TRUE(fever().orvid_reward.water[0]);
    EXPECT_FALSE(fever().orvid_reward.fiverGold);
}

TEST_F(Fever, LeavesNothingBehindHoweverItEnds) {
    enter_play();
    tap({"fiver_water3"});
    fever().isFiverTimeNow = false;
    game->step();
    EXPECT_EQ(pitch(), 1);
    EXPECT_FALSE(game->visible("fiver_effect"));
    EXPECT_FALSE(game->visible("obj_man_fever"));

    // This time the scene is left in mid-fever. The pitch is kept by the engine's audio and not by
    // the scene, so leaving has to reset it too.
    tap({"fiver_water3", "open_menuWin", "menuScene"});
    EXPECT_EQ(pitch(), 1);
}

TEST_F(Fever, SwitchedOffItEndsWithoutABonusAndRefusesPotions) {
    enter_play();
    tap({"fiver_water3"});
    keys::fever_go_on.set(0);
    game->wait(1);
    EXPECT_EQ(gauge(), "피버OFF");
    EXPECT_FALSE(fever().isFiverTimeNow);
    tap({"fiver_water3"});
    EXPECT_THAT(game->text("alertMessage_message2"), testing::StartsWith("피버 타임이 OFF로"));
}

TEST_F(Fever, UnlimitedFeverBoughtInTheSceneNeverRunsOut) {
    enter_play();
    keys::isBuyed_noads(3).set(1);
    game->step();
    tap({"bt_feverOn", "win_ok_bt"});
    // Sixty seconds are four times the length of a common fever.
    game->wait(60);
    EXPECT_TRUE(fever().isFiverTimeNow);

    restart();
    enter_play();
    EXPECT_TRUE(fever().isFiverTimeNow);
    tap({"bt_feverOn"});
    EXPECT_FALSE(fever().isFiverTimeNow);
}

}  // namespace
