/*
 * Opens the windows of the hub one after another and checks that the back key's question lies on
 * top, can be closed, and leaves the window beneath it open.
 */
#include "support/scene_test.h"

namespace {

using Hub = SceneTest;

TEST_F(Hub, TheExitPopUpComesOverEveryWindowOfTheHub) {
    struct Case {
        std::vector<std::string> taps;
        const char* window;  // a button of the window that the taps leave open
    };
    const Case cases[] = {
        {{"openWindow"}, "closeWindow"},
        {{"eventOpenBt", "event1Bt"}, "event1closeBt"},
        {{"eventOpenBt", "event2Bt"}, "event2closeBt"},
        {{"eventOpenBt", "event3Bt"}, "clickGame3CloseBt"},
        {{"bt_package1"}, "bt_package_close"},
        {{"videoBtCon(1)"}, "videoBtCon(2)"},
        {{"openWin1", "bt_Ok", "ad_close"}, "closeWin2"},
        {{"bt_attdChk"}, "attendBtCon(2)"},
        {{"openHelp"}, "closeHelp"},
    };
    enter_hub();
    for (const auto& [taps, window] : cases) {
        SCOPED_TRACE(window);
        // A fresh hub for each case, so no window of the last one is in the way.
        game->load(core::scenes::hub);
        game->wait(0.2);
        for (const std::string& name : taps) {
            // The ad is given time to offer its close button.
            if (name == "ad_close") game->wait(5.1);
            tap({name});
        }
        ASSERT_TRUE(game->visible(window));
        game->back();
        // Visibility would not tell whether the pop-up is covered. The tap fails if the window
        // above takes it, so the tap itself tests the order.
        EXPECT_NO_THROW(game->tap("bt_popup_exit_close")) << "the pop-up lies under the window";
        EXPECT_FALSE(game->visible("window_popup_exit"));
        EXPECT_TRUE(game->visible(window));
    }
}

}  // namespace
