#include "local_server/server.h"
#include "support/scene_test.h"
#include "sync/restore.h"

namespace {

using ExitPopup = SceneTest;

// While the question that the back key asks is up, a tap reaches nothing of its scene but the question.
TEST_F(ExitPopup, TakesEveryTapOfItsScene) {
    const struct {
        const char* what;
        int scene;
    } scenes[] = {
        {"the hub", core::scenes::hub},
        {"the main play scene", core::scenes::play},
        {"the arena", core::scenes::arena},
        {"the tower menu", core::scenes::tower_menu},
    };
    enter_hub();
    for (const auto& [what, scene] : scenes) {
        SCOPED_TRACE(what);
        game->load(scene);
        game->wait(1);
        game->back();
        ASSERT_TRUE(game->visible("window_popup_exit"));
        EXPECT_THAT(game->buttons(), testing::UnorderedElementsAre("bt_popup_exit_ok", "bt_popup_exit_close"));
    }
}

// A restore that comes while the question is up takes it away: it answers the back key itself until it is
// acknowledged, and quitting half way through it is no choice.
TEST_F(ExitPopup, GivesWayToARestore) {
    enter_hub();
    game->back();
    ASSERT_TRUE(game->visible("window_popup_exit"));
    game->server().command({"restore", "궁수"});
    game->runtime().scene()->get<backup::Restore>().isLoad();
    game->step(3);
    ASSERT_TRUE(game->visible("win_dataLoading"));
    EXPECT_FALSE(game->visible("window_popup_exit"));
    game->back();
    EXPECT_FALSE(game->visible("window_popup_exit"));
    game->wait(1);
    tap({"bt_dataLoading"});
    game->back();
    EXPECT_TRUE(game->visible("window_popup_exit"));
}

}  // namespace
