/*
 * Brings up the play scene in a fixed order: the default keys are written first, so that they are
 * in place when the mode's signal fires, then the music changes, and last come the watches that
 * tie labels, buttons and badges to stored values. After that a timer repeats the mission check,
 * and update() offers a back press to the open windows before it touches the exit pop-up.
 */
#include "core/game_system.h"

#include "base/text.h"
#include "core/button_click.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "player/dragons.h"
#include "player/levels.h"
#include "player/missions.h"
#include "player/mode.h"
#include "player/wallet.h"
#include "services/analytics.h"
#include "stats/number_text.h"

namespace core {
namespace {

// The first dragon on sale that is not full yet; 0 when all are.
int dragon_on_offer() {
    // The lowest number wins: with dragons 1 and 2 at their caps and 3 below its own, the answer
    // is 3, even if 4 has none yet.
    for (int dragon = 1; dragon <= 6; ++dragon) {
        if (keys::pet1_cnt(dragon).get() < player::dragon_cap(dragon)) return dragon;
    }
    return 0;
}

void write_defaults() {
    if (const int score = keys::nowPvpScore.get(); score <= 6) {
        // A score of 3 sets links 2, 3 and 4, and a score of 0 sets none. Above 6 nothing is
        // written.
        for (int link = 2; link <= score + 1; ++link) keys::arena_package(link).set(1);
    }
    keys::quorvelPassive_Lv.init(1);
    keys::allow_Lv.init(1);
    player::create_missing_currencies();
    player::create_missing_mission_keys();
}

}  // namespace

bool has_banner() {
    return !keys::isBuyed_noads(1).exists();
}

GameSystem::GameSystem(engine::Widget root) : Controller(root) {
    gs.publish(*this);
    on_click(window_popup_exit.child("bt_popup_exit_ok"), &GameSystem::exit_popup_ok);
    on_click(window_popup_exit.child("bt_popup_exit_close"), [this] { window_popup_exit.hide(); });
}

void GameSystem::start() {
    write_defaults();
    set_up_mode();
    services::analytics().send_event("main_scene", "gamesystem Start() call");
    if (keys::isOptimizeOn.get() == "true") sw_optim_tiemChk.start();
    SoundManager::StopSound(hub_music);
    SoundManager::PlaySound(play_music);
    widget("txt_Event_1p1").set_visible(keys::isEvent_1p1.get() != 0);
    follow_the_store();
    mission_Chk();
    every("mission_Chk", 1, 1, [this] { mission_Chk(); });
}

void GameSystem::update() {
    // close_top_layer acts as well as answers, so it must stay behind the test for the key. A
    // press that closed something is used up; otherwise it toggles the pop-up, so a second press
    // hides it again.
    if (!engine::input().back_pressed() || buttonClick::bc->close_top_layer()) return;
    window_popup_exit.set_visible(!window_popup_exit_open());
}

void GameSystem::set_up_mode() {
    const bool stages = player::mode() == player::Mode::stages;
    scene().add_sprite({.name = "background_mode1", .image = "background/wilds", .layer = -100, .visible = stages});
    scene().add_sprite({.name = "background_mode2", .image = "background/meadow", .layer = -100, .visible = !stages});
    if (stages) startMode1();
    // The mode is tested by itself and not as the else of stages: a mode that is neither shows the
    // meadow and fires no signal.
    if (player::mode() == player::Mode::gold_target) startMode2();
}

void GameSystem::follow_the_store() {
    const engine::Widget bar = scene().widget("wallet_bar");
    watch(wallet::money, [label = bar.child("moneyObj")] { label.set_text(stats::gold_text(wallet::money())); });
    watch(wallet::diamonds, [label = bar.child("diaObj")] { label.set_text(base::with_commas(wallet::diamonds())); });
    // One plus button shows at a time. gold_plus opens the window that breaks a bar, so it needs
    // at least one.
    watch(wallet::bars, [bar] {
        bar.child("money_plus").set_visible(wallet::bars() < 1);
        bar.child("gold_plus").set_visible(wallet::bars() >= 1);
    });

    const auto unlimited_fever_on_sale = [] {
        return keys::isBuyed_noads(2).exists() && !keys::isBuyed_noads(3).exists();
    };
    watch(unlimited_fever_on_sale, [=, this] { widget("noads_bt3").set_visible(unlimited_fever_on_sale()); });
    // With the banner the object stands 90 units lower.
    watch(has_banner, [this] { widget("moveObj_s").set_position({-575, has_banner() ? -391.0f : -301.0f}); });
    watch(keys::quorvel_step, [this] { grade_chg(); });
    watch(dragon_on_offer, [this] { draMaxChk(); });
}

void GameSystem::mission_Chk() {
    player::flag_completed_missions();
    alert_mark2.set_visible(player::any_mission_completed());
}

void GameSystem::grade_chg() {
    const int step = keys::quorvel_step.get();
    // The badges cover steps 0 to 99. For a step outside that range none matches, and incre1_Bt
    // shows instead.
    for (int badge = 0; badge < std::ssize(grade_Bt); ++badge) grade_Bt[badge].set_visible(badge == step);
    incre1_Bt.set_visible(step < 0 || step >= std::ssize(grade_Bt));
}

void GameSystem::draMaxChk() {
    const int offered = dragon_on_offer();
    // Dragons count from 1 and the vector from 0. An offer of 0 matches no dragon, which hides all
    // the buttons.
    for (int dragon = 1; dragon <= std::ssize(dragonBt); ++dragon) dragonBt[dragon - 1].set_visible(dragon == offered);
}

void GameSystem::exit_popup_ok() {
    quitting();
    engine::quit();
}

}  // namespace core
