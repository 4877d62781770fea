/*
 * Runs a tower fight from its setup to its result. start() calls the derived setBoss(), which
 * settles the floor and ends in fight(); that loads the boss keys, hides the result window and
 * starts the duel. The duel answers through its decided signal, which leads to win_call(),
 * lose_call() or draw_call(), and these open the result window. Its buttons leave the scene or
 * come back to setBoss() for another fight. The floor travels in the clk_now_stage key, so that
 * key has to be right before fight() is called.
 */
#include "modes/towers/boss_scene.h"

#include <fmt/core.h>

#include "core/scenes.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "modes/combat/layers.h"
#include "modes/towers/boss_sheet.h"
#include "modes/towers/floors.h"
#include "player/keys.h"
#include "services/analytics.h"
#include "stats/number_text.h"
#include "stats/spec_attack.h"

namespace towers {
namespace {

constexpr std::string_view hall = "towers/hall";
constexpr std::string_view demon_hall =
    "towers/hall?wall=#4a2a44&deep=#24122a&stone=#6a3a54&floor=#5a3448&high=#3a0f24&low=#ff6a3c&moon=#ffb070"
    "&banner=#2b1620&flame=#c98aff";
constexpr std::string_view period_hall =
    "towers/hall?wall=#c9a878&deep=#8a6a4c&stone=#e8cfa0&floor=#b8946a&high=#4fb0f0&low=#d8f2ff&moon=#fff8d0"
    "&banner=#3f62b8";

void report(std::string_view action) {
    services::analytics().send_event("boss_scene", action);
}

}  // namespace

TowerFight::TowerFight(engine::Widget root, std::string_view start_action)
    : Controller(root),
      aw_boss(scene().add<allow_boss>(root.child("allow_boss"))),
      bg(scene().add_sprite({.name = "bg", .layer = combat::layer::background})),
      start_action_(start_action) {
    aw_boss.decided.connect(lifetime(), [this](Outcome outcome) {
        switch (outcome) {
            case Outcome::win: return win_call();
            case Outcome::loss: return lose_call();
            case Outcome::time_over: return draw_call();
        }
    });
    // Two fingers can press both in one step.
    on_click(bt_bottom_retry, [this] {
        // If the first press has started a fight, fight() has hidden the window, so the second
        // press can neither restart that fight nor pay for another.
        if (boss_result_window.visible()) btClick_retry();
    });
    on_click(bt_bottom_next, [this] {
        if (boss_result_window.visible()) btClick_next();
    });
    on_click(bt_bottom_exit, &TowerFight::btClick_exit);
}

void TowerFight::start() {
    report(start_action_);
    // Called from here because a virtual call in the constructor would not reach the derived
    // class.
    setBoss();
}

void TowerFight::fight(std::string_view floor_label, BossLook look) {
    // Comes first, since boss_hp() below and the hits of the duel read the keys it writes.
    load_boss(current_floor());
    widget("txt_nowStage").set_text(floor_label);
    widget("txt_myHP_max").set_text("(HP) " + stats::Bigint2str_rd(stats::getQuorvelHP()));
    widget("txt_enemyHP_max").set_text("(HP) " + stats::Bigint2str_rd(boss_hp()));
    boss_result_window.hide();
    aw_boss.gameStart(std::move(look));
}

void TowerFight::lose_call() {
    report("boss_lose_call() call");
    show_failure("클리어 실패!");
}

void TowerFight::draw_call() {
    show_failure("TIME OVER!");
}

void TowerFight::show_failure(std::string_view line) const {
    show_result(false, line, "0", "0");
    offer(true, false);
}

void TowerFight::show_win(int floor, std::string_view gold, std::string_view diamonds) const {
    show_result(true, fmt::format("{}층 클리어!", floor), gold, diamonds);
}

void TowerFight::show_result(bool won, std::string_view line, std::string_view gold, std::string_view diamonds) const {
    for (const engine::Widget& star : root().children("boss_result_star{}_on", 3)) star.set_visible(won);
    for (const engine::Widget& star : root().children("boss_result_star{}_off", 3)) star.set_visible(!won);
    widget("boss_result_text").set_text(line);
    widget("boss_result_text_gold").set_text(gold);
    widget("boss_result_text_dia").set_text(diamonds);
    // bossScene hides this button in setBoss(), so the result has to bring it back.
    bt_bottom_exit.show();
    boss_result_window.show();
}

void TowerFight::offer(bool retry, bool next) const {
    widget("obj_bottom_retry").set_visible(retry);
    bt_bottom_next.set_visible(next);
}

// Not between a fall and its result, which may still have a floor to pay.
void TowerFight::btClick_exit() {
    if (!aw_boss.isGameover() || boss_result_window.visible()) leave();
}

void TowerFight::leave() const {
    core::play_button_sound();
    core::SoundManager::StopSound("bgm_boss_sound1");
    engine::load_scene(core::scenes::tower_menu);
}

bossScene::bossScene(engine::Widget root) : TowerFight(root, "boss_start() call") {
    root.set_name("bossScene");
    core::bt_open_close(win_alert, {}, widget("bt_alertOkBt"));
}

void bossScene::setBoss() {
    const int floor = current_floor();
    // Floor 4701, for example, gets the demon hall, both debuff widgets and the label 701F; floor
    // 4700 goes without the second widget.
    bg.set_image(in_demon_tower(floor) ? demon_hall : hall);
    widget("mawhang_dbuf_box").set_visible(in_demon_tower(floor));
    widget("mawhang_dbuf2").set_visible(forbids_dodging(floor));
    bt_bottom_exit.hide();
    fight(fmt::format("{}F", shown_floor(floor)), floor_boss(floor));
}

void bossScene::win_call() {
    report("boss_win_call() call");
    const int floor = current_floor();
    const PaidLabels paid = pay_first_clear(floor);
    // Clearing floor 120 with max_stage at 120 opens 121, while replaying floor 50 leaves the
    // frontier alone. The key is set before insertMaxStage(), which reads it again for the report.
    if (floor >= keys::max_stage.get()) {
        keys::max_stage.set(floor + 1);
        insertMaxStage();
    }
    show_win(shown_floor(floor), paid.gold, paid.diamonds);
    offer(true, true);
    // Floors 299, 4000 and 6000 each end a tower, so going on is not offered there, although the
    // numbering continues after the first two.
    widget("obj_bottom_next")
        .set_visible(floor != last_main_floor && floor != last_infinite_floor && floor != last_floor);
}

void bossScene::btClick_retry() {
    // The hitbox keeps the attack it last read, so a new fight has to renew it.
    aw_boss.be_at.setMyAttack();
    setBoss();
}

void bossScene::btClick_next() {
    if (current_floor() == last_floor) {
        bt_bottom_next.hide();
        return win_alert.show();
    }
    // Written before btClick_retry(), whose setBoss() takes the floor from this key.
    keys::clk_now_stage.set(current_floor() + 1);
    aw_boss.bm_at.setMyDef();
    btClick_retry();
}

// tower_ is a reference, so the tower passed in must outlive this controller.
bossScene_period::bossScene_period(engine::Widget root, const PeriodTower& tower)
    : TowerFight(root, tower.start_action), tower_(tower) {
    root.set_name(tower.fight_name);
    bg.set_image(period_hall);
    on_click("close_alert", [this] { leave(); });
    watch(tower.floor_key, [this] {
        widget("txt_cost")
            .set_text(tower_.has_floor_left() ? fmt::format("도전할 때마다 열쇠 {}개가 듭니다.", tower_.cost()) : "");
    });
}

void bossScene_period::setBoss() {
    const int floor = tower_.floor_key.get();
    // With an offset of 500, say, floor 3 would fight the boss of row 503 while the label still
    // reads 3F.
    keys::clk_now_stage.set(floor + tower_.sheet_offset);
    fight(fmt::format("{} : {}F", tower_.name, floor), period_boss(tower_));
}

void bossScene_period::win_call() {
    services::analytics().send_event(tower_.win_category, fmt::format("{}() call", tower_.win_category));
    // Read before clear_floor() runs, so the result names the floor just fought whatever happens
    // to the key.
    const int floor = tower_.floor_key.get();
    show_win(floor, "0", tower_.clear_floor());
    offer(false, tower_.has_floor_left());
    if (!tower_.has_floor_left()) show_alert(tower_.last_floor_text);
}

void bossScene_period::btClick_next() {
    if (!tower_.has_floor_left()) return;
    // The check for a floor left stands before the charge, so a finished tower takes no keys here.
    // When the charge fails, no fight starts, and closing the alert leaves the scene.
    if (!tower_.charge()) return show_alert("열쇠가 부족합니다.");
    setBoss();
}

void bossScene_period::show_alert(std::string_view text) const {
    widget("win_alert_key_txt").set_text(text);
    widget("win_alert_key").show();
}

}  // namespace towers
