/*
 * Checks the combat rules shared by shots and hits, first as plain calculations with scripted
 * rolls and then with a live shooter in a scene. The last test needs the running game because its
 * shots come from a timed chain, which asks run_over whether to go on.
 */
#include "engine/runtime.h"
#include "modes/combat/energy_bar.h"
#include "modes/combat/hit_texts.h"
#include "modes/combat/shooter.h"
#include "support/scene_test.h"

namespace {

using namespace combat;
using CombatRules = RuleTest;
using ShotChain = SceneTest;

TEST_F(CombatRules, MultiShotsGrowWithTheJobAndTheLargestWins) {
    EXPECT_EQ(shot_chances(20, 3999), ShotChances{});
    EXPECT_EQ(shot_chances(0, 4000), (ShotChances{5, 0, 0}));
    EXPECT_EQ(shot_chances(81, 1), (ShotChances{80, 4, 0}));
    EXPECT_EQ(shot_chances(140, 13'000), (ShotChances{85, 85, 90}));

    // Each call takes three rolls, for sizes 2, 3 and 4 in that order, and the largest success
    // wins. With 1, 80, 81 the third roll misses 80, so the size is 3.
    random.script({1, 1, 80, 1, 80, 81, 80, 81, 81, 81, 81, 81});
    for (const int size : {4, 3, 2, 1}) EXPECT_EQ(roll_shot_size({80, 80, 80}), size);
}

TEST_F(CombatRules, DragonsAndJobStepsShortenTheInterval) {
    EXPECT_NEAR(fire_interval(0.99f, 0, 0, 2), 0.693, 1e-6);
    EXPECT_NEAR(fire_interval(0.59f, 10, 10, 4), 0.045, 1e-6);
}

TEST_F(CombatRules, DefenceComesOffAfterTheHeadshot) {
    EXPECT_EQ(hit_damage({.size = 2, .headshot = true}, 100, pierced_defence(1000, defence_ignored(3, 15))), 1310);
    EXPECT_EQ(hit_damage({}, 100, 101), 0);
}

TEST_F(CombatRules, AFullDragonGivesCriticalsWithoutARing) {
    keys::pvp_intNowLv(7).set(25);
    keys::pet1_cnt(8).set(30);
    keys::artifact_cnt(6, 3).set(9);
    // The critical roll comes first in each pair: 15 succeeds and 16 fails. The 1 that follows
    // gives no headshot.
    random.script({15, 1, 16, 1});
    const Hit hit = roll_hit(1);
    EXPECT_FALSE(hit.headshot);
    EXPECT_EQ(hit_damage(hit, 100), 500);
    EXPECT_FALSE(roll_hit(1).critical);
}

TEST_F(CombatRules, TinyHitsMoveNoBar) {
    EXPECT_EQ(bar_share(1, 100'000'001), 0);
    EXPECT_EQ(bar_share(1, 2), 0.5f);
    EXPECT_EQ(bar_share(9, 2), 1);
}

TEST_F(CombatRules, TextsNameWhatMadeTheHit) {
    EXPECT_EQ(monster_hit_text({2, false, true}, "7").text, "DOUBLE SHOT!!\n[HEADSHOT]\n -7");
    EXPECT_EQ(monster_hit_text({4, true, false}, "7").text, "<color=#ccccffff>QUADRUPLE SHOT!!\nCRITICAL!\n-7</color>");
}

TEST_F(ShotChain, ARestartLeavesOneChainAndTheRunsEndStopsIt) {
    enter_hub();
    engine::Scene& scene = *game->runtime().scene();
    bool over = false;
    int shots = 0;
    auto& shooter = scene.add<Shooter>(scene.add_sprite({}),
                                       Shooter::Settings{.flight = water_flight, .run_over = [&] { return over; }});
    shooter.fired.connect([&] { ++shots; });
    shooter.autoAllow();
    // A second chain would fire about twice the five shots expected below.
    shooter.autoAllow();
    game->wait(3.5);
    EXPECT_EQ(shots, 5);
    over = true;
    game->wait(3);
    EXPECT_EQ(shots, 5);
}

}  // namespace
