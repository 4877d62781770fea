/*
 * Drives the boss menu, from which the player enters a tower. bossMenuScene handles the main,
 * infinite and demon towers, whose floors form one running count with max_stage as the next floor
 * to beat, along with the menu's windows and the way back. top_mission_con handles the period
 * towers, which have their own floor keys and cost pvp keys to enter. Either way the choice is
 * handed on through keys, is_now_bossKind and for the big towers clk_now_stage, which must be set
 * before the fight's scene is loaded.
 */
#include "modes/towers/boss_menu_scene.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/events.h"
#include "core/scenes.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "modes/towers/floor_picker.h"
#include "modes/towers/floors.h"
#include "player/keys.h"
#include "player/mode.h"

namespace towers {
namespace {

using core::SoundManager;

constexpr std::string_view menu_music = "bgm_boss_menu";
constexpr int floor_fight_kind = 1;

std::string_view tower_name(int floor) {
    // The demon tower is asked first, because its floors lie above last_main_floor too.
    return in_demon_tower(floor) ? "마왕의 탑" : floor > last_main_floor ? "무한의 탑" : "벨코르의 탑";
}

std::string status_of(const PeriodTower& tower) {
    // Closed comes before finished, so a tower that is both shows when it is closed.
    if (!tower.is_open()) return std::string(tower.closed_text);
    if (!tower.has_floor_left()) return "모든 층을 클리어했습니다.";
    return fmt::format("{}F / {}F  ·  열쇠 {}개", tower.floor_key.get(), tower.floors, tower.cost());
}

}  // namespace

bossMenuScene::bossMenuScene(engine::Widget root, engine::Widget rankWin) : Controller(root) {
    add_floor_pickers();
    // menu_bt4 and menu_bt6 lead straight to the player's next floor if it lies in that tower.
    // menu_bt5 and menu_bt7 only show a message.
    on_click("menu_bt4", [this] {
        enter_upper_tower(last_main_floor + 1, last_infinite_floor, "벨코르의탑 299층을 클리어하세요.",
                          "무한의탑 최고 스테이지(4,000층)를 클리어 하셨습니다.");
    });
    on_click("menu_bt5", [this] { refuse("무한의탑 입구를통해 입장가능합니다."); });
    on_click("menu_bt6", [this] {
        enter_upper_tower(last_infinite_floor + 1, last_floor, "무한의 탑 4,000층을 클리어하세요.",
                          "마왕의 탑 최고 스테이지(2,000층)를 클리어 하셨습니다.");
    });
    on_click("menu_bt7", [this] {
        refuse(keys::max_stage.get() > last_floor ? "사신의 탑은 곧 오픈 예정입니다."
                                                  : "마왕의 탑 2,000층을 클리어하세요.");
    });
    shows("bt_message_ok", window_message, false);

    shows("menu_backBt", window_popup_exit, true);
    shows("bt_popup_exit_close", window_popup_exit, false);
    on_click("bt_popup_exit_ok", &bossMenuScene::menu_backOkBt_click);

    // This button has two handlers: this one fills the rows, and the one from shows() opens the
    // window.
    on_click("bt_rewardBt", [this] { list_rewards(); });
    shows("bt_rewardBt", widget("rewardWin"), true);
    shows("bt_rewardBt_ok", widget("rewardWin"), false);
    shows("bt_helpBt", widget("helpWin"), true);
    shows("bt_helpBt_ok", widget("helpWin"), false);
    shows("bt_rankBt", rankWin, true);
}

void bossMenuScene::shows(std::string_view button, engine::Widget window, bool visible) {
    on_click(button, [window, visible] {
        core::play_button_sound();
        window.set_visible(visible);
    });
}

void bossMenuScene::add_floor_pickers() {
    for (int number = 1; number <= FloorPicker::count; ++number) {
        auto& picker = scene().add<FloorPicker>(scene().mount("modes/towers/FloorPicker.qml", root()), number);
        picker.picked.connect(lifetime(), [this](int floor) { enter_floor(floor); });
        // The first picker opens from menu_entryBt, the second from menu_bt1, the third from
        // menu_bt2. A fifth would land on menu_bt4, which the constructor uses for the infinite
        // tower.
        const std::string button = number == 1 ? "menu_entryBt" : fmt::format("menu_bt{}", number - 1);
        if (number > 1) widget(button).set_text(picker.range_text());
        shows(button, picker.root(), true);
    }
    // Looked up after the loop has mounted the pickers under the root, for update() to hide on the
    // back key.
    window_floor1 = widget("window_floor1");
}

void bossMenuScene::start() {
    bossMission();
    // The kind for the big towers' floors. top_mission_con::enter() replaces it when a period
    // tower is chosen.
    keys::is_now_bossKind.set(floor_fight_kind);
    create_floor_flags();
    // Has to come before show_frontier(), which reads the key.
    keys::max_stage.init(1);
    show_frontier();
    SoundManager::PlaySound(menu_music);
    // Players with isInapp at 0 get the advertisement on about one visit in four.
    if (keys::isInapp.get() == 0 && engine::random_int(1, 4) == 1) core::events().show_interstitial();
    insertMaxStage();
}

void bossMenuScene::update() {
    if (!engine::input().back_pressed()) return;
    core::play_button_sound();
    window_floor1.hide();
    // The back key toggles the exit question. Pressed while that is open, it closes the question
    // and any message with it.
    if (window_popup_exit.visible()) window_message.hide();
    window_popup_exit.set_visible(!window_popup_exit.visible());
}

// start() doesn't wait for this, so the menu is usable while the request is on its way. Without a
// reply the period towers stay as they are.
engine::Routine bossMenuScene::bossMission() {
    const engine::Reply reply = co_await send_frontier("quorvel_mission_top4.php");
    if (reply) apply_period_reset(*reply);
}

void bossMenuScene::show_frontier() const {
    const int frontier = keys::max_stage.get();
    widget("txt_frontier")
        .set_text(frontier > last_floor ? "모든 탑을 정복했습니다!"
                                        : fmt::format("{} {}F", tower_name(frontier), shown_floor(frontier)));
}

void bossMenuScene::list_rewards() const {
    auto band = reward_bands().begin();
    int first = 1;
    // A band stores only its last floor, so its first is the one after the band before. Bands
    // ending at 5, 6 and 10 would read 1-5, 6 and 7-10. There are as many rows as bands, so the
    // iterator stays inside the list.
    for (const engine::Widget& row : widget("reward_bands").repeat(static_cast<int>(reward_bands().size()))) {
        const std::string from = first < band->floor ? fmt::format("{}-", shown_floor(first)) : "";
        show_reward(row, fmt::format("{} {}{}F", tower_name(first), from, shown_floor(band->floor)), *band);
        // Reads the floor of the band just shown, then moves on to the next.
        first = band++->floor + 1;
    }
}

void bossMenuScene::enter_upper_tower(int first, int last, std::string_view too_early, std::string_view finished) {
    // The player can't choose a floor here: the frontier must lie from first to last, and that
    // floor is entered. Below the range the tower before isn't finished, and above it this one is.
    const int frontier = keys::max_stage.get();
    if (frontier < first) return refuse(too_early);
    if (frontier > last) return refuse(finished);
    enter_floor(frontier);
}

void bossMenuScene::enter_floor(int floor) {
    // Stored before the scene changes, so the fight knows its floor.
    keys::clk_now_stage.set(floor);
    core::play_button_sound();
    SoundManager::StopSound(menu_music);
    SoundManager::PlaySound("bgm_boss_sound1");
    engine::load_scene(core::scenes::tower_fight);
}

void bossMenuScene::refuse(std::string_view text) const {
    core::refuse(widget("txt_message_ok"), text);
    window_message.show();
}

void bossMenuScene::menu_backOkBt_click() {
    core::play_button_sound();
    SoundManager::StopSound(menu_music);
    player::set_mode(player::Mode::gold_target);
    engine::load_scene(core::scenes::loading);
}

top_mission_con::top_mission_con(engine::Widget root) : Controller(root) {
    core::bt_open_close(win_alert, {}, win_alert.child("close_alert"));
    for (const PeriodTower& tower : period_towers()) {
        const engine::Widget button = widget(tower.entry_button);
        // The handlers here keep a reference to the tower, so the list from period_towers() must
        // outlive this controller.
        on_click(button, [this, &tower] { enter(tower); });
        button.set("title", tower.name);
        // The text calls the last draw the highest prize, so gem_draw must not be empty and must
        // end with its largest.
        button.set("prize", fmt::format("층마다 보석 {}개, 꼭대기에서 최대 {}개", base::with_commas(tower.floor_gems),
                                        base::with_commas(tower.gem_draw.back().gems)));
        // Watches both values that the button depends on, so its text and state follow when a
        // tower opens, closes or moves to another floor.
        watch([&tower] { return std::pair(tower.is_open(), tower.floor_key.get()); },
              [button, &tower] {
                  button.set("status", status_of(tower));
                  button.set("open", tower.is_open() && tower.has_floor_left());
              });
    }
}

void top_mission_con::enter(const PeriodTower& tower) const {
    if (!tower.is_open()) return show_alert(tower.closed_text);
    if (tower.floor_key.get() == 0) return show_alert(tower.finished_text);
    if (!tower.has_floor_left()) return;
    // Comes last, after every other reason to refuse, so that a player who can't enter isn't
    // charged.
    if (!tower.charge()) return show_alert("pvp 열쇠가 부족합니다.");
    keys::is_now_bossKind.set(tower.kind);
    core::play_button_sound();
    engine::load_scene(tower.scene);
}

void top_mission_con::show_alert(std::string_view text) const {
    core::refuse(win_alert.child("win_alert_txt"), text);
    win_alert.show();
}

}  // namespace towers
