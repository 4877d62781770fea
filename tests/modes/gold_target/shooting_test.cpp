/*
 * Checks what a shot is worth, how it looks and when it is fired. The payout and arrow tests call
 * the rules directly, without a scene, and compare exact numbers. The Shooting tests run the scene
 * instead: they count shots by their sound and read the earnings from the wallet, so timing, touch
 * handling and payment are tested together. Several of them set autoAllow_time to a huge value,
 * which leaves only the shots that the test itself brings about.
 */
#include <QImage>
#include <set>

#include "core/hero_look.h"
#include "engine/detail/image_cache.h"
#include "engine/input.h"
#include "modes/gold_target/arrow_kinds.h"
#include "modes/gold_target/passive_effects.h"
#include "modes/gold_target/payout.h"
#include "modes/gold_target/spinners.h"
#include "stats/gold_income.h"
#include "support/scene_test.h"

namespace {

using namespace gold_target;
using Payout = RuleTest;

TEST_F(Payout, KeepsItsSinglePrecisionCeilings) {
    EXPECT_EQ(stats::money_quorvel(10, 10), 61);
    EXPECT_EQ(stats::money_allow(5) + stats::money_quorvel(5, 9), 58);
    EXPECT_EQ(hero_payout({15, 1, 100}, true, false, false), 31);

    const HitRates first = HitRates::from_store();
    // Against the plain 7, the first two flags together give ten times as much and the last one
    // alone a hundred times. The pet's 570 below is its own 500 plus 70.
    EXPECT_EQ(hero_payout(first, false, false, false), 7);
    EXPECT_EQ(hero_payout(first, true, true, false), 70);
    EXPECT_EQ(hero_payout(first, false, false, true), 700);
    EXPECT_EQ(pet_payout(first, true, 500), 570);
    EXPECT_EQ(fever_bonus(), 56'000);
}

TEST_F(Payout, AllFactorsAtOnce) {
    keys::allow_Lv.set(20'000);
    keys::quorvelPassive_Lv.set(68);
    keys::critical_damage.set(699);
    keys::tab2_intNowLv(4).set(100);
    keys::isBuyed_engel.set(1);
    keys::quorvel_step.set(140);
    keys::money_step.set(4);
    keys::isBuyed_pack_gold2.set(1);
    // Both results are far beyond 32 bits and must still be exact to the last unit, so the amounts
    // need 64-bit integers all the way.
    EXPECT_EQ(hero_payout(HitRates::from_store(), true, true, true), 4'355'559'936'000'000);
    EXPECT_EQ(fever_bonus(), 748'800'000'000);
}

TEST(ArrowKinds, NamesAndFlights) {
    struct Case {
        int kind;
        const char* name;
        float arrow_time;
        float effect_y;  // for the draws 0.5 and 2
    };
    // Kinds count from zero and the template names from one: kind 7 is the eighth arrow and so the
    // second of 7~9. Kind 107, the last of its group, also takes template 3. A kind outside the
    // table, below or above, takes the last template.
    const Case cases[] = {{0, "(1~3 불화살) 1", 5, 1.5f},           {4, "(5 모래폭풍화살2)", 5, 1.5f},
                          {7, "(7~9 미사일화살) 2", 4.038f, -0.9f}, {26, "(25~27 영혼의화살) 3", 5, -1.33f},
                          {49, "(49~51 광선화살) 2", 5, 3},         {70, "(71 화살)", 5, 1.5f},
                          {107, "(105~108 초월의화살) 3", 5, 1.5f}, {214, "(213~216 드워프화살) 3", 5, 1.5f},
                          {-1, "(213~216 드워프화살) 4", 5, 1.5f},  {19'999, "(213~216 드워프화살) 4", 5, 1.5f}};
    for (const Case& c : cases) {
        const ArrowKind kind = arrow_kind(c.kind);
        EXPECT_EQ(kind.template_name, std::string("allow_effect") + c.name);
        EXPECT_FLOAT_EQ(kind.arrow_time, c.arrow_time);
        EXPECT_FLOAT_EQ(kind.effect_y(0.5f, 2), c.effect_y);
    }
    // Passive effects also count from zero, so 19 gives number 20, and an index past the last
    // gives number 68.
    EXPECT_EQ(passive_template_name(19), "effect (20. 두련의활)");
    EXPECT_EQ(passive_template_name(70), "effect (68. 신화갑옷)");
}

class Shooting : public SceneTest {
protected:
    // Without critical hits each arrow pays the same amount, so that earnings can be turned back
    // into a number of shots.
    Shooting() { keys::critical_prob.set(0); }

    // Reading the sounds also empties their log. The first call throws away what was heard before,
    // so that the count covers just the given seconds.
    int shots_in(double seconds) {
        game->sounds();
        game->wait(seconds);
        return static_cast<int>(std::ranges::count(game->sounds(), "effect_sound_allow"));
    }
};

TEST_F(Shooting, EveryLookAndEffectIsDrawnAndDiffersFromTheOthers) {
    // Renders each image at the same size and puts its raw pixels in a set, so two images count as
    // one only if they are equal in every byte.
    const auto distinct = [](int count, const std::function<std::string(int)>& image) {
        std::set<QByteArray> seen;
        for (int i = 0; i < count; ++i) {
            const QImage drawn = engine::detail::render_image(image(i), {60, 60});
            seen.emplace(reinterpret_cast<const char*>(drawn.bits()), drawn.sizeInBytes());
        }
        return seen.size();
    };
    EXPECT_EQ(distinct(22, [](int i) { return i < 21 ? core::hero_image(i) : core::promoted_hero_image(); }), 22);
    EXPECT_EQ(distinct(68, [](int i) { return passive_effect_image(i); }), 68);
    // 214 different pictures for 216 arrows: two arrows repeat the picture of another one.
    EXPECT_EQ(distinct(216, [](int i) { return arrow_effect_image(i); }), 214);
    game->check_faults();
}

TEST_F(Shooting, ATouchFiresOnceAndItsArrowPaysOnce) {
    enter_play();
    // The finger stays down for the whole two seconds, so one shot means that holding does not
    // repeat it. The test lasts 2.4 s in all, less than the 5 s until the first automatic shot.
    game->press({0, -200});
    EXPECT_EQ(shots_in(2), 1);
    EXPECT_EQ(game->text("moneyObj"), "7");

    // With five fingers down only the first three count, so the fifth fires nothing.
    for (int finger = 1; finger <= 4; ++finger) {
        game->press({0, -200}, finger);
        EXPECT_EQ(shots_in(0.1), finger < 4 ? 1 : 0);
    }
    // Each shot adds the number of fingers then down: 1, 2, 3 and 4, which makes 10. The fifth
    // press adds nothing.
    EXPECT_EQ(keys::mission_cnt_now(2).get(), 1 + 2 + 3 + 4);
}

// The stand-ins stand for other apps' screens: no press, move or release on them reaches the game, not even the
// tap that closes them or a second finger that is lifted only after they are gone.
TEST_F(Shooting, NoTouchOnAStandInReachesTheGame) {
    keys::autoAllow_time.set(1e6f);
    enter_play();
    const struct {
        std::vector<std::string> opening;
        double watched;
        std::string card, exit;
    } stand_ins[] = {
        {{"plusBt2", "window1Bt2_1", "buyBt_tab2_1_button1"}, 0, "store_card", "store_cancel"},
        {{"buyBt_tab2_1_button1"}, 0, "store_card", "store_buy"},
        {{"closeBt", "UIButton_click(6)", "orvidadsBt", "alertMessage_okBt"}, 0, "ad_card", "ad_skip"},
        {{"orvidadsBt", "alertMessage_okBt"}, 5.2, "ad_card", "ad_close"},
    };
    // The rows run in one scene, each starting where the one before it ended: the second finds the
    // shop still open, and the third has to close it first.
    for (const auto& [opening, watched, card, exit] : stand_ins) {
        for (const std::string& name : opening) game->tap(name);
        game->wait(0.5 + watched);
        ASSERT_TRUE(game->visible(card)) << exit;
        game->sounds();
        std::size_t touches = 0;
        // Adds up the touches that the game sees after each act, so one let through at any moment
        // leaves the sum above zero.
        const auto then = [&](const std::function<void()>& act) {
            act();
            touches += engine::input().touches().size();
        };
        // The first finger is the mouse, so the second stays down while the mouse taps.
        then([&] { game->press({0, 0}, 0), game->press({0, 0}, 1), game->step(); });
        then([&] { game->release(0), game->step(); });
        then([&] { game->tap(exit); });
        then([&] { game->step(); });
        then([&] { game->move({40, -40}, 1), game->step(); });
        then([&] { game->release(1), game->step(); });
        then([&] { game->step(); });
        EXPECT_FALSE(game->visible(card)) << exit;
        EXPECT_EQ(touches, 0) << exit;
        game->wait(1);
        EXPECT_THAT(game->sounds(), testing::Not(testing::Contains("effect_sound_allow"))) << exit;
        // Some ways out leave a message open, which would cover the buttons that the next row
        // taps.
        if (game->visible("alertMessage_okBt2")) game->tap("alertMessage_okBt2");
    }
}

// When the system takes the touches away, every finger is lifted, those that the game could not see included: one
// held down before a stand-in card came over the game, and one that went down on the card.
TEST_F(Shooting, ACancelOfTheTouchesLiftsEveryFinger) {
    keys::autoAllow_time.set(1e6f);
    enter_play();
    tap({"plusBt2", "window1Bt2_1"});
    engine::input().press(1, {0, 0});
    game->step();
    ASSERT_EQ(engine::input().touches().size(), 1);
    game->tap("buyBt_tab2_1_button1");
    game->wait(0.5);
    ASSERT_TRUE(game->visible("store_card"));
    engine::input().press(2, {0, 0});
    game->step();
    game->cancel_touches();
    game->step();
    game->tap("store_cancel");
    // With the card gone the game sees touches again, so a finger that the cancel had missed would
    // turn up here.
    game->step();
    EXPECT_THAT(engine::input().touches(), testing::IsEmpty());
}

TEST_F(Shooting, TheTimerKeepsItsPendingWaitWhenThePeriodChanges) {
    enter_play();
    keys::autoAllow_time.set(1);
    // The first wait of 5 s had begun before the period became 1, and it runs to its end. The
    // shots then come at 5, 6, 7 and 8 s, which is four in the next 3.1 s.
    EXPECT_EQ(shots_in(4.9), 0);
    EXPECT_EQ(shots_in(3.1), 4);
    keys::autoAllow_time.set(-1);
    // A negative period counts as 5 s. The wait already running ends at 9 s and the next at 14 s;
    // the one after that would end at 19 s, past the 18 s reached here.
    EXPECT_EQ(shots_in(10), 2);
    EXPECT_EQ(keys::mission_cnt_now(1).get(), 0);
}

TEST_F(Shooting, RapidFireKeepsItsRatesAndEveryShotPays) {
    keys::autoAllow_time.set(1e6f);
    // A fever would raise the pay, and the division by 7 further down holds only for plain shots.
    keys::fever_go_on.set(0);
    keys::isBuyed_autoAllow.set(0);
    enter_play();
    EXPECT_EQ(shots_in(0.9), 0);
    int shots = shots_in(0.1);
    for (const auto& [step, each_minute] : {std::pair(1, 480), {2, 723}, {3, 1000}}) {
        keys::autoAllow_step.set(step);
        const int fired = shots_in(60);
        EXPECT_NEAR(fired, each_minute, 1);
        shots += fired;
    }
    // At 1000 shots a minute about 17 leave each second, so the 11 arrows not yet paid are those
    // of the last two thirds of a second.
    EXPECT_NEAR(static_cast<double>(wallet::money()) / 7, shots - 11, 2) << "all but those in the air";

    const int objects = game->objects();
    // Some 2000 more arrows are fired in this time. The number of objects may drift by 60 at most,
    // so spent arrows and their effects must not pile up.
    game->wait(120);
    EXPECT_NEAR(game->objects(), objects, 60);
}

TEST_F(Shooting, SupportUnitsStartWhenBoughtAndEarnWhileHidden) {
    keys::autoAllow_time.set(1e6f);
    keys::isBuyed_fly.set(0);
    keys::tab2_intNowLv(3).set(1);
    enter_play();
    EXPECT_EQ(shots_in(2), 0);
    keys::isBuyed_fly.set(1);
    keys::isBuyed_tank.set(1);
    keys::isBuyed_girl(1).set(1);
    keys::tab2_intNowLv(3).set(0);
    game->wait(2.6);
    EXPECT_TRUE(game->visible("obj_fly"));

    for (const int shown : {0, 1}) {
        keys::pet_on.set(shown);
        const auto before = wallet::money();
        game->wait(10);
        EXPECT_EQ(game->visible("obj_tank"), shown == 1);
        // Ten seconds bring 20'280 + 5'140 + 1'000'000 = 1'025'420 gold, and the sum has to be the
        // same whether the units are shown or not.
        EXPECT_EQ(wallet::money() - before, 20 * 1014 + 10 * 514 + 10 * 100'000);
    }
}

TEST_F(Shooting, NothingOfItRunsInTheStageMode) {
    keys::isBuyed_girl(1).set(1);
    enter_play();
    tap({"setMode(1)"});
    const auto before = wallet::money();
    keys::isBuyed_autoAllow.set(1);
    game->wait(1.5);
    // Staying below 100'000 proves that not one of the support units' hits of that size was paid
    // in the stage mode.
    EXPECT_LT(wallet::money() - before, 100'000);
    EXPECT_FALSE(game->visible("target") || game->visible("fiver_water1") || heard("effect_sound_allowCrush"));
}

TEST_F(Shooting, TheSpinnersTurnJitterAndBrake) {
    enter_hub();
    engine::Scene& scene = *game->runtime().scene();
    const engine::Sprite host = scene.add_sprite({});
    const engine::Sprite pebble = host.add({});
    scene.add<stone>(host, std::vector{pebble});
    const engine::Sprite disc = scene.add_sprite({});
    scene.add<hit_target_circle>(disc).shutDit();
    game->step(2);
    // The two rotations together grow by 4 a step. The jitter is back at its origin after an even
    // number of steps, hence the step(2).
    EXPECT_EQ(host.rotation() + pebble.rotation(), 8);
    EXPECT_EQ(pebble.position(), engine::Vec2());
    game->step(97);
    const float nearly = disc.rotation();
    // The disc has made 99 steps here. It still turns in the hundredth and must stand quite still
    // from then on.
    game->step();
    const float stopped = disc.rotation();
    game->step(5);
    EXPECT_NE(nearly, stopped);
    EXPECT_EQ(disc.rotation(), stopped);
}

}  // namespace
