/*
 * Wires the hub's buttons to the other modes, sets up stored values as the hub starts, and answers
 * the back key with the exit pop-up. The constructor binds the clicks and hides entries whose
 * scene is absent; start() then prepares the keys before it raises the signals that others listen
 * to. The arena, tower and dungeon entries run in ModeMenu, which calls back into the overrides
 * here, most of which choose the box that the status panel shows.
 */
#include "core/menu_scene.h"

#include "base/text.h"
#include "core/hub_wallet.h"
#include "core/request.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "player/levels.h"
#include "player/mode.h"
#include "player/wallet.h"
#include "services/analytics.h"
#include "stats/number_text.h"
#include "stats/spec_attack.h"

namespace core {
namespace {

constexpr int first_arena_keys = 250;
constexpr int update_reward = 250'000;

}  // namespace

MenuScene::MenuScene(engine::Widget root, engine::Widget wallet) : ModeMenu(root, hub_music), wallet_(wallet) {
    on_click("bt_gameMode1", &MenuScene::gameMode1Click);
    on_click("bt_gameMode2", &MenuScene::enter_arena);
    on_click("bt_gameMode3", &MenuScene::enter_tower);
    on_click("bt_gameMode4", &MenuScene::gameMode4Click);
    on_click("open_dunMenu", &MenuScene::open_dunMenu);
    on_click("bt_gameMode5_1", &MenuScene::enter_dungeons, scenes::element_dungeon_menu);
    on_click("bt_gameMode5_2", &MenuScene::enter_dungeons, scenes::beginner_dungeon_menu);
    // The 1 and 2 are the values of Link in mode_menu.cpp, which is local to that file, so both
    // places have to change together.
    on_click("reviewBt", &MenuScene::menu_click, 1);
    on_click("bt_sub2_cafeBt", &MenuScene::menu_click, 2);
    on_click("bt_sub5_saveBt", &MenuScene::open_rec_window);
    on_click("bt_sub4_myPowerBt", [this] {
        play_button_sound();
        widget("win_sub4").show();
    });
    on_click(bt_update_reward, &MenuScene::openUpdate_win);
    on_click("bt_updateWinOk", [this] { update_Win.hide(); });
    on_click(window_popup_exit.child("bt_popup_exit_ok"), engine::quit);
    on_click(window_popup_exit.child("bt_popup_exit_close"), [this] { window_popup_exit.hide(); });

    offer("bt_gameMode2", scenes::arena);
    offer("bt_gameMode3", scenes::tower_menu);
    offer("bt_gameMode5_1", scenes::element_dungeon_menu);
    offer("bt_gameMode5_2", scenes::beginner_dungeon_menu);
}

void MenuScene::alert_power() {
    play_alert_sound();
    show_message("공격력, 관통, 체력, 방어력이\n 각 10만이상 되어야 볼 수 있습니다.");
}

void MenuScene::start() {
    keys::package_Date.init("0");
    if (online()) {
        chk_package_date();
    } else {
        show_message("인터넷 연결을 하지 않을 경우 발생되는 문제\n(데이터 손실 등)에 대해 책임지지 않습니다.");
    }
    chk_date();
    keys::now_scene_num.set(scenes::hub);
    services::analytics().send_event("menu_scene", "menu start() call");
    stats::isReDataType();
    keys::pvp_key.init(first_arena_keys);
    keys::pet1_cnt(1).init();
    keys::pet1_cnt(2).init();
    player::create_missing_currencies();
    // Stands after the keys and currencies are set up, so whoever answers these signals finds them
    // in place. The network is asked about again, so the answer may differ from the one above.
    if (online()) {
        isLoad();
        userTracking();
    }

    show_box("loading_box_default");
    // The flag is set to 1 by openUpdate_win and also at registration, so the gift is offered at
    // most until it is taken.
    bt_update_reward.set_visible(keys::isGetRewarded523.get() == 0);
    widget("txt_Event_1p1").set_visible(keys::isEvent_1p1.get() != 0);
    widget("txt_nickname").set_text(keys::gameID.get());
    follow_hub_wallet(*this, wallet_);
}

void MenuScene::update() {
    // What holds the back key stands over the hub, and no question whether to quit waits beneath it.
    if (holds_back_key()) return window_popup_exit.hide();
    if (engine::input().back_pressed()) window_popup_exit.set_visible(!window_popup_exit.visible());
}

// The hub shows the same box for a contest as for any other mode, so the flag is ignored.
void MenuScene::refuse_offline(bool) {
    show_box("loading_box_internet");
}

void MenuScene::refuse_arena(std::string_view reason) {
    // A link of -1 matches neither outside page, so OK on this alert merely closes it.
    ask(-1, reason);
}

void MenuScene::refuse_without_key() {
    show_box("loading_box_key");
}

void MenuScene::leaving_for(int) {
    show_box("loading_box_waitplz");
}

// Needs no network, unlike the other modes; only the backup is skipped without one. Any mode but
// the stages becomes the gold target, so a player coming from the arena lands there, while the
// stages stay as they are.
void MenuScene::gameMode1Click() {
    // The arena's way home leaves its own mode behind, in which the main play scene would be empty.
    if (player::mode() != player::Mode::stages) player::set_mode(player::Mode::gold_target);
    play_button_sound();
    engine::load_scene(scenes::loading);
    show_box("loading_box_waitplz");
    if (online()) userTracking();
}

void MenuScene::gameMode4Click() {
    play_alert_sound();
    show_message("디펜스모드는 업데이트 준비중입니다.\n좋은 컨텐츠로 찾아 뵙겠습니다.\n감사합니다.");
}

void MenuScene::openUpdate_win() {
    const player::Granted gift = wallet::add_diamonds(update_reward);
    // Tells gift.added rather than update_reward, so the text follows what the wallet reports as
    // added.
    update_Win.set_text(player::told(
        "업데이트를 기념하는 선물입니다.\n",
        "<color=#7fe3ff>다이아 " + base::with_commas(gift.added) + "개</color>를 받았습니다!", {{"다이아", gift}}));
    update_Win.show();
    bt_update_reward.hide();
    keys::isGetRewarded523.set(1);
}

// Sets all six boxes on each call, so no earlier one stays up beside the new one. A name missing
// from the list hides them all, so a new box has to be added here too.
void MenuScene::show_box(std::string_view name) {
    for (const std::string_view box : {"loading_box_default", "loading_box_waitplz", "loading_box_pvp",
                                       "loading_box_key", "loading_box_internet", "loading_box_boss"}) {
        widget(box).set_visible(box == name);
    }
}

}  // namespace core
