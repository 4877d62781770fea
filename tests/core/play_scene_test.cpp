/*
 * Exercises the play scene as a whole: how the back key peels off alerts and windows, how flags
 * follow what is on screen, and how missions, buttons and wallets follow the save. buttonClick::bc
 * is the menu that the scene shares. It opens windows by number, keeps the alert flag that the
 * back key consults, and is gone once the scene is left. Most checks pair what is visible with
 * that flag, because a flag left behind would block the menu without anything on screen to explain
 * it.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/button_click.h"
#include "core/scenes.h"
#include "core/sprite_ani.h"
#include "engine/audio.h"
#include "player/wallet.h"
#include "shop/purchaser.h"
#include "support/scene_test.h"

namespace {

using core::buttonClick;
using PlayScene = SceneTest;

TEST_F(PlayScene, TheBackKeyPeelsOneLayerAtATime) {
    enter_play();
    const engine::Widget window = game->runtime().scene()->widget("get_money/obj_win");
    // Puts a window of the test's choice behind number 6, so that UIButton_click(6) opens it from
    // here on.
    buttonClick::bc->add_window(6, window);
    buttonClick::bc->UIButton_click(6);
    buttonClick::bc->show_alert("!", 3);

    // The alert was opened last and lies on top, so the first press may take only that and must
    // leave the window.
    game->back();
    EXPECT_FALSE(buttonClick::bc->alertWindow_isOpened() || game->visible("alertMessage_window3"));
    EXPECT_TRUE(window.visible());
    game->back();
    EXPECT_FALSE(window.visible() || game->visible("window_popup_exit"));
    game->back();
    // The third press has put up the question whether to quit. While it is up, the menu must not
    // open a window beneath it.
    buttonClick::bc->UIButton_click(6);
    EXPECT_FALSE(window.visible());
    game->tap("bt_popup_exit_ok");
    EXPECT_TRUE(game->runtime().quitting());
}

// Every alert that the menu keeps track of: one back press takes it out of sight, the next goes on to the window under
// it (or to the question whether to quit), and the window opens again without it.
TEST_F(PlayScene, EveryAlertClosesByTheBackKeyAndIsGoneWhenItsWindowOpensAgain) {
    // A case that names a window must begin its taps with the button that opens it, because the
    // end of the test taps that first button again to see the window return.
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        const char* alert;
        const char* window = "";  // none: the second press asks whether to quit
        std::function<void()> set_up = [] {};
        // Some come after a video.
        std::vector<std::string> after_video = {};
    };
    const Case cases[] = {
        {"the return question", {"bt_home"}, "buttonClick/alertMessage_window"},
        {"a free reward's explanation",
         {"bt_game7", "window1Bt3", "window_tab3_1_icon1"},
         "shopControler/alertMessage_window",
         "shopControler"},
        {"a free reward's question",
         {"bt_game7", "window1Bt3", "window_tab3_1_bt2"},
         "shopControler/alertMessage_window2",
         "shopControler"},
        {"the shop's video question",
         {"bt_game7", "window1Bt3", "window_tab3_1_bt1"},
         "admobMessage_window",
         "shopControler"},
        {"an upgrade's help",
         {"bt_game1", "bt_window1_icon_tab1_item1"},
         "GameUpgradeTab1/alertMessage_window",
         "window1"},
        {"an upgrade short of gold",
         {"bt_game1", "bt_window1_buy_tab1_item1"},
         "GameUpgradeTab1/alertMessage_window2",
         "window1"},
        {"a page of looks still locked",
         {"bt_game3", "window1Bt2", "window1Bt2_sub2"},
         "window3/alertMessage_window",
         "window3"},
        {"the offer wall to come", {"UIButton_click(6)", "tnkBt"}, "window6/alertMessage_window2", "window6"},
        {"the free gems' question", {"UIButton_click(6)", "orvidadsBt"}, "window6/alertMessage_window", "window6"},
        {"the free gems' reward",
         {"UIButton_click(6)", "orvidadsBt", "alertMessage_okBt"},
         "buttonClick/alertMessage_window2",
         "window6",
         [] {},
         {"ad_close"}},
        {"the fever switched off",
         {"fiver_water1"},
         "buttonClick/alertMessage_window2",
         "",
         [] { keys::fever_go_on.set(0); }},
        {"the fever's potion offer",
         {"fiver_water1"},
         "FiverTime_controler/alertMessage_window",
         "",
         [] {
             // With the fever on and no potion left, the tap brings the offer. With the fever off,
             // in the case before, the same tap brings another message.
             keys::fever_go_on.set(1);
             keys::water_cnt(1).set(0);
         }},
        {"a relic's ability to come", {"bt_package5", "package_win5_abilityBt"}, "buttonClick/alertMessage_window3"},
        {"the offers' event news", {"obj_Package", "open_popup"}, "event_popupCtler/obj_win"},
        {"a dragon bought while full",
         {},
         "Dragon_alertMessage_window",
         "",
         [] { shop::InAppPurchaser::i_Instance->dragon_full(); }},
    };
    enter_play();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Loading the scene again removes what the last case left open. set_up comes after it,
        // because some cases call straight into objects of the scene.
        game->load(core::scenes::play);
        each.set_up();
        game->step();
        for (const std::string& name : each.taps) tap({name});
        // Lets the video run until its close button can be tapped.
        if (!each.after_video.empty()) game->wait(6);
        for (const std::string& name : each.after_video) tap({name});
        // Both must hold: an alert without the flag would be missed by the back key.
        ASSERT_TRUE(game->visible(each.alert) && buttonClick::bc->alertWindow_isOpened());
        // The wallet is drawn above every window, but its buttons wait with everything under the alert. With a bar,
        // the bars' button takes the place of the gold's.
        const std::int64_t gold = wallet::money();
        // Goes through both looks of the wallet, with a bar and without. Ending at 0 puts the
        // first amount of gold back for the steps that follow.
        for (const int bars : {1, 0}) {
            keys::gold_money.set(bars);
            wallet::set_money(bars == 1 ? wallet::bar_value : gold);  // enough that no bar is broken into gold
            game->step();
            ASSERT_EQ(game->visible("gold_plus"), bars == 1);
            const std::vector<std::string> reachable = game->buttons();
            for (const char* button : {"money_plus", "plusBt2", "gold_plus"}) {
                // A button that cannot be reached passes as it is. One that is still listed gets a
                // tap, which must neither sound nor open anything.
                if (std::ranges::find(reachable, button) == reachable.end()) continue;
                // Clears sounds from earlier steps, so that the check after the tap hears that tap
                // alone.
                heard("effect_sound_button");
                tap({button});
                EXPECT_FALSE(heard("effect_sound_button")) << button << " took a tap under the alert";
                EXPECT_FALSE(game->visible("get_money/obj_win")) << button << " opened the gold bars' window";
            }
        }
        // The taps on the wallet must not have closed the alert either, or the back key below
        // would be tested on nothing.
        ASSERT_TRUE(game->visible(each.alert));

        game->back();
        EXPECT_FALSE(game->visible(each.alert)) << "the first press left the alert";
        EXPECT_FALSE(buttonClick::bc->alertWindow_isOpened()) << "the first press left the flag";
        // An empty name means that there is no window under the alert, so the next press goes
        // straight to the question whether to quit.
        if (*each.window) {
            EXPECT_TRUE(game->visible(each.window)) << "the first press closed the window too";
        }
        game->back();
        if (!*each.window) {
            EXPECT_TRUE(game->visible("window_popup_exit")) << "the second press did not ask whether to quit";
            continue;
        }
        EXPECT_FALSE(game->visible(each.window)) << "the second press left the window";
        // Opens the window by its own button. An alert hidden only along with its window would
        // come back here.
        tap({each.taps.front()});
        EXPECT_TRUE(game->visible(each.window));
        EXPECT_FALSE(game->visible(each.alert)) << "the window opened again with its old alert";
    }
}

// An alert that went out of sight with its window, which closed some other way, takes no press of the back key and
// does not come back with the window.
TEST_F(PlayScene, TheBackKeyClosesAnAlertOutOfSightWithoutStoppingThere) {
    enter_play();
    tap({"bt_game7", "window1Bt3", "window_tab3_1_icon1"});
    // Closes the window past its alert, as a route other than the back key might.
    buttonClick::bc->close_window(game->runtime().scene()->widget("shopControler"));
    // A single press has to reach the question. If the hidden alert still counted as open, it
    // would use the press up.
    game->back();
    EXPECT_TRUE(game->visible("window_popup_exit"));
    tap({"bt_popup_exit_close", "bt_game7"});
    EXPECT_FALSE(game->visible("shopControler/alertMessage_window"));
}

// What a window opens is closed with it, whichever way it was opened.
TEST_F(PlayScene, WhatClosesWithTheWindowThatItCameFromLeavesNoFlagBehind) {
    enter_play();
    engine::Scene& scene = *game->runtime().scene();
    const engine::Widget notice = scene.widget("Dragon_alertMessage_window");
    const struct {
        const char* what;
        std::function<void()> open;
    } openings[] = {{"a full window", [] { buttonClick::bc->UIButton_click(1); }},
                    {"an alert of its own", [notice] { buttonClick::bc->open_alert(notice); }},
                    {"a shared box", [] { buttonClick::bc->show_alert("!", 3); }}};
    // The names of the windows, alerts and flags that are up.
    const auto up = [&] {
        // Joins the names into one text, so that a failure lists exactly what stayed up, and an
        // empty text means that all is closed.
        std::string names;
        const auto add = [&names](bool is_up, std::string_view name) {
            if (is_up) names.append(names.empty() ? "" : ", ").append(name);
        };
        add(game->visible("window1"), "window1");
        add(notice.visible(), "Dragon_alertMessage_window");
        add(game->visible("alertMessage_window3"), "alertMessage_window3");
        add(buttonClick::bc->isWindow1Open, "isWindow1Open");
        add(buttonClick::bc->alertWindow_isOpened(), "alertWindow_isOpened");
        return names;
    };
    const std::function<void()>* opening = nullptr;
    // The handler is added once and follows the pointer, which each round sets to its own opening.
    // Running it from a button inside the win_chang window is what makes that window the origin of
    // whatever opens.
    scene.widget("chg_gold_open").on_click([&opening] { (*opening)(); });
    for (const auto& [what, open] : openings) {
        SCOPED_TRACE(what);
        opening = &open;
        tap({"bt_warehouse", "chg_gold_open"});
        // Makes sure that something did open; otherwise the empty result below would prove
        // nothing.
        ASSERT_NE(up(), "");
        // Hides the window directly instead of asking the menu to close it, so the clean-up has to
        // follow from the window going out of sight.
        scene.widget("win_chang").hide();
        EXPECT_EQ(up(), "") << "stayed after the window that opened them closed";
    }
    // A leftover flag would show here as a menu that no longer opens its windows.
    tap({"bt_game2"});
    EXPECT_TRUE(game->visible("window2"));
}

// The alerts that a window of the bottom menu opens over itself close with it, as their own buttons close them.
TEST_F(PlayScene, AnAlertThatAWindowOpenedClosesWithItAndLeavesNoFlagBehind) {
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        const char* window;
    };
    const Case cases[] = {
        {"an upgrade's help", {"bt_game1", "bt_window1_icon_tab1_item1"}, "window1"},
        {"an upgrade short of gold", {"bt_game1", "bt_window1_buy_tab1_item1"}, "window1"},
        {"a page of looks still locked", {"bt_game3", "window1Bt2", "window1Bt2_sub2"}, "window3"},
        {"the offer wall to come", {"UIButton_click(6)", "tnkBt"}, "window6"},
        {"the free gems' video", {"UIButton_click(6)", "orvidadsBt"}, "window6"},
    };
    enter_play();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        game->load(core::scenes::play);
        for (const std::string& name : each.taps) tap({name});
        ASSERT_TRUE(buttonClick::bc->alertWindow_isOpened());
        // The alert is still up at this point. Closing only the window under it must take the
        // alert's flag down as well.
        buttonClick::bc->close_window(game->runtime().scene()->widget(each.window));
        EXPECT_FALSE(buttonClick::bc->alertWindow_isOpened());
        // Tests the effect on the player as well as the flag: the next window of the menu has to
        // open.
        tap({"bt_game2"});
        EXPECT_TRUE(game->visible("window2")) << "the menu still opens its windows";
        game->back();
    }
}

TEST_F(PlayScene, HomeLeadsToTheHubAndItsMusic) {
    enter_play();
    tap({"bt_home", "alertMessage_okBt"});
    EXPECT_EQ(game->scene(), core::scenes::hub);
    EXPECT_TRUE(engine::Audio::current().is_looping("bgm_sound_1"));
    // The music of the play scene must stop, or both tracks would loop together in the hub.
    EXPECT_FALSE(engine::Audio::current().is_looping("bgm_sound_2"));
    // The shared pointer is empty outside the play scene, so code that runs in the hub cannot rely
    // on it.
    EXPECT_FALSE(buttonClick::bc);
}

TEST_F(PlayScene, MissionsKeepAnEarlierArenaWinAndAreFlaggedWithinASecond) {
    // Set before the scene is entered, to show that entering does not start the count afresh.
    keys::mission_cnt_now(9).set(1);
    enter_play();
    EXPECT_EQ(keys::mission_cnt_now(9).get(), 1);
    keys::mission_cnt_now(1).set(999);
    game->wait(1);
    // Counts are numbered from 1 and flags from 0, so this flag belongs to count 1. It is still
    // false after a second with the menu closed, and turns true within a second of opening it.
    EXPECT_EQ(keys::isCompleted_Mission(0).get(), "false");
    tap({"open_menuWin"});
    game->wait(1);
    EXPECT_EQ(keys::isCompleted_Mission(0).get(), "true");

    game->tap("close_menuWin");
    restart();
    // Two above the 999 set earlier: the count goes on past the point where the mission is
    // flagged, and it survives the restart.
    EXPECT_EQ(keys::mission_cnt_now(1).get(), 1001);
}

TEST_F(PlayScene, StatusButtonsAndTheWalletFollowTheStore) {
    enter_play();
    EXPECT_TRUE(game->visible("grade1_Bt") && game->visible("dragonBt"));
    // Steps count from 0 and the buttons from 1, so step 99 shows grade100_Bt.
    keys::quorvel_step.set(99);
    for (int dragon = 1; dragon <= 5; ++dragon) keys::pet1_cnt(dragon).set(20);
    wallet::set_money(6'999'999'999'999'999'999);
    static_cast<void>(wallet::add_diamonds(INT32_MAX));
    // One step is enough for the buttons and labels to take up what was written to the save.
    game->step();
    EXPECT_TRUE(game->visible("grade100_Bt") && game->visible("dragonBt6"));
    EXPECT_FALSE(game->visible("grade1_Bt") || game->visible("incre1_Bt") || game->visible("dragonBt"));
    EXPECT_EQ(game->text("diaObj"), "2,147,483,647");
    expect_tidy_screen();
}

TEST_F(PlayScene, ABarIsExchangedByHandOnlyWhileGoldIsLow) {
    enter_play();
    keys::gold_money.set(1);
    wallet::set_money(wallet::bar_value);
    game->step();
    tap({"gold_plus", "chg_gold_button"});
    // With a whole bar's worth of gold in hand, the tap must leave the bar alone.
    EXPECT_EQ(wallet::bars(), 1);
    game->wait(1);
    wallet::set_money(wallet::bar_value - 1);
    game->tap("chg_gold_button");
    // One coin below the limit the exchange goes through: bar_value - 1 plus bar_value makes 2 *
    // bar_value - 1.
    EXPECT_EQ(wallet::money(), 2 * wallet::bar_value - 1);
    // That was the last bar, so the plain gold button is back in place of the bars' one.
    EXPECT_TRUE(game->visible("money_plus"));
}

TEST_F(PlayScene, AnAnimatorDropsSurplusTimeAndShowsItsFirstPictureOnlyOnAWrap) {
    enter_hub();
    engine::Scene& scene = *game->runtime().scene();
    const std::vector<std::string> frames = {"emoji/star", "emoji/coin", "emoji/fire"};
    const engine::Sprite looping = scene.add_sprite({.image = "arrow"});
    const engine::Sprite once = scene.add_sprite({.image = "arrow"});
    scene.add<core::SpriteAni>(looping, core::SpriteAni::Settings{.frames = frames, .framerate = 25, .loop = true});
    scene.add<core::SpriteAni>(once, core::SpriteAni::Settings{.frames = frames, .framerate = 25});
    // The first picture to appear is the second of the list, and the first follows only after the
    // wrap. Each round of three steps moves on by exactly one picture, whatever time is left over.
    for (const int frame : {1, 2, 0}) {
        // Checked at the start of each round, so the sprite that plays once lives through two
        // changes and is gone at the point where the other wraps.
        EXPECT_TRUE(once);
        game->step(3);
        EXPECT_EQ(looping.image(), frames[frame]);
    }
    EXPECT_FALSE(once);
}

TEST_F(PlayScene, TheWalletsFitTheWidestAmounts) {
    keys::pvp_key.set(INT32_MAX);
    enter_play();
    static_cast<void>(wallet::add_diamonds(INT32_MAX));
    keys::gold_money.set(INT32_MAX);
    // The widest text of each shape that gold takes: lines broken after 억 or not at all.
    const std::pair<std::int64_t, const char*> amounts[] = {
        {4'992'559'000'067'294'233, "499경 2559조 67294233"},
        {6'219'999'000'099'999'999, "621경 9999조 99999999"},
        {6'210'000'999'999'999'999, "621경 999999999999"},
        {6'219'999'999'999'999'999, "621경 9999조 9999억\n9999만 9999"},
    };
    // A unit that is zero ends the named units, and the rest follows as plain digits: with no 조,
    // 6,210,000,999,999,999,999 becomes 621경 and then twelve nines. Only the last amount fills
    // every unit, and so gets the line break.
    for (const auto& [gold, text] : amounts) {
        wallet::set_money(gold);
        game->step();
        EXPECT_EQ(game->text("moneyObj"), text);
        expect_tidy_screen();
    }
    EXPECT_EQ(game->text("diaObj"), "2,147,483,647");

    // The windows that count the other currencies.
    keys::ruby.set(INT32_MAX);
    for (int kind = 1; kind <= 3; ++kind) {
        // Fills both families of stones for the three kinds, so that every counter in the windows
        // below is at its widest.
        for (const auto& family : {keys::enhence_dia_cnt, keys::rev_dia_cnt}) family(kind).set(INT32_MAX);
    }
    const struct {
        const char *open, *label, *text, *close;
    } windows[] = {{"bt_warehouse", "txt_gold", "금괴 x2147483647", "closeWin"},
                   {"bt_package5", "txt_nowRuby", "x2147483647", "bt_package_close5"}};
    for (const auto& window : windows) {
        tap({window.open});
        EXPECT_EQ(game->text(window.label), window.text);
        expect_tidy_screen();
        // Each window is closed before the next is opened, so that the check for a tidy screen
        // sees one at a time.
        tap({window.close});
    }

    tap({"bt_home", "alertMessage_okBt"});
    // The hub shows only the two largest units of the last amount set above.
    EXPECT_EQ(game->text("txt_hub_money"), "621경 9999조");
    expect_tidy_screen();
}

}  // namespace
