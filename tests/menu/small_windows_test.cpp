/*
 * Checks that the free gems window shows a video only after the player agrees, by counting the
 * requests for one.
 */
#include "menu/small_windows.h"

#include "core/button_click.h"
#include "support/scene_test.h"

namespace {

using SmallWindows = SceneTest;

TEST_F(SmallWindows, TheFreeGemsAskBeforeAVideoAndAnnounceTheOfferWall) {
    enter_play();
    auto& gems = game->runtime().scene()->get<menu::TabControler6>();
    int videos = 0;
    gems.ShowRewardedAd.connect([&videos] { ++videos; });
    gems.root().show();
    expect_tidy_screen();

    // The question is dismissed once by its cancel button and once by the back key, and neither
    // may count as a yes.
    tap({"orvidadsBt", "alertMessage_cancleBt", "orvidadsBt"});
    game->back();
    tap({"tnkBt"});
    EXPECT_EQ(game->text("alertMessage_message2"), "업데이트 준비중입니다.");
    EXPECT_EQ(videos, 0);

    tap({"alertMessage_okBt2", "orvidadsBt", "alertMessage_okBt"});
    EXPECT_EQ(videos, 1);
    EXPECT_FALSE(core::buttonClick::bc->alertWindow_isOpened());
}

}  // namespace
