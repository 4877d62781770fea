/*
 * Checks the claiming of mission rewards, first as a bare rule and then through the window across
 * a restart. A claim needs a completed flag, pays for all whole targets reached at once, and
 * leaves the rest as progress.
 */
#include <climits>

#include "menu/missions_window.h"
#include "support/scene_test.h"

namespace {

using MissionClaims = RuleTest;
using MissionsWindow = SceneTest;

TEST_F(MissionClaims, PayForEveryWholeTargetOnceAndKeepTheRest) {
    struct Case {
        int mission, count, keys, diamonds, left;
    };
    for (const Case& row : {Case{1, 2350, 400, 0, 350},
                            {2, 5000, 500, 0, 0},
                            {5, 3, 0, 300'000, 0},
                            {6, 29, 1000, 0, 9},
                            {9, 250, 0, 4000, 50},
                            {12, 2, 0, 40'000, 0},
                            {5, 1'000'000, 0, INT_MAX, 0}}) {
        SCOPED_TRACE(row.mission);
        const player::Mission mission{row.mission};
        keys::pvp_key.set(0);
        keys::diamond.set(0);
        keys::mission_cnt_now(row.mission).set(row.count);
        EXPECT_FALSE(menu::claim_mission(mission)) << "not flagged yet";
        player::flag_completed_missions();
        EXPECT_TRUE(menu::claim_mission(mission));
        // Flagging again after the claim must find nothing, because the rest is short of a target.
        player::flag_completed_missions();
        EXPECT_FALSE(menu::claim_mission(mission));
        EXPECT_EQ(keys::pvp_key.get(), row.keys);
        EXPECT_EQ(wallet::diamonds(), row.diamonds);
        EXPECT_EQ(player::mission_progress(mission), row.left);
    }
}

TEST_F(MissionsWindow, AClaimJustBeforeQuittingCannotBeMadeAgain) {
    // With a target of 10, 23 makes two whole targets, worth 1000 keys together, and leaves 3. The
    // window counts from 0, so mission 3 is index 2.
    keys::mission_cnt_now(3).set(23);
    enter_play();
    const int before = keys::pvp_key.get();
    tap({"bt_game2"});
    EXPECT_TRUE(game->visible("mission_mark_img[2]"));
    expect_tidy_screen();
    game->tap("mission_get_reward_bt[2]");
    EXPECT_EQ(game->text("score[2]"), "3/10");
    EXPECT_FALSE(game->visible("mission_mark_img[2]"));

    // Starts again straight after the claim, so both the payment and the lowered count must
    // already be stored.
    restart();
    enter_play();
    tap({"bt_game2", "mission_get_reward_bt[2]"});
    EXPECT_TRUE(heard("effect_sound_alert"));
    EXPECT_EQ(keys::pvp_key.get(), before + 1000);
    tap({"closeBt", "bt_game4"});
    EXPECT_TRUE(game->visible("window4"));
}

}  // namespace
