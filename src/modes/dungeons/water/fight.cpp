/*
 * Runs the fights against the water boss, one after another. gameStart wakes the boss, lets the
 * shooter fire and starts the clock; the fight then ends through the boss's killed signal or
 * through the clock running out, and both ends meet in show_result. From there a click or the
 * automatic countdown leads to click_bt_retry, which takes a ticket and calls gameStart again.
 * Whether the boss is alive is the shared state that keeps these paths apart.
 */
#include "modes/dungeons/water/fight.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "player/mode.h"
#include "services/analytics.h"
#include "stats/number_text.h"

namespace keys {
constexpr Key<int> dun3_auto{"dun3_auto"};
}

namespace water {
namespace {

constexpr float tick_seconds = 0.1f;
constexpr int auto_start_seconds = 3;

bool is_auto() {
    return keys::dun3_auto.get() == 1;
}

}  // namespace

dun3_system::dun3_system(engine::Widget root, combat::Shooter& shooter, getDamage_monster_dun3& boss)
    : Controller(root), shooter_(shooter), boss_(boss) {
    on_click(bt_retry, &dun3_system::click_bt_retry);
    on_click(bt_auto, &dun3_system::autoButtonClick);
    // The menu's music was stopped on the way in.
    on_click(bt_menu, [] {
        engine::load_scene(core::scenes::element_dungeon_menu);
        core::SoundManager::PlaySound(core::hub_music);
    });
    boss.killed.connect(lifetime(), [this] { result_win(); });
}

void dun3_system::start() {
    services::analytics().send_event("dungeon_3_scene", "dungeon_3_scene_start() call");
    player::set_mode(player::Mode::water_dungeon);
    // A visit begins with auto on, whatever was stored before.
    keys::dun3_auto.set(1);
    watch(is_auto, [this] {
        bt_auto.set("chosen", is_auto());
        bt_auto.set_text(is_auto() ? "자동 ON" : "자동 OFF");
    });
    for (const auto& [name, count] : {std::pair("txt_stone", keys::dungeon_stone(element)),
                                      std::pair("txt_garchar_ticket", keys::dungeon3_gquorvel_ticket),
                                      std::pair("txt_ticket", keys::dungeon_ticket(element))}) {
        // The key is copied into the callback, because the list that `count` refers to is gone
        // once the loop ends.
        watch(count, [label = widget(name), count = count] { label.set_text(fmt::format("x{}", count.get())); });
    }
    widget("txt_nowStage").set_text(stage(stage_).name);
    gameStart();
}

void dun3_system::gameStart() {
    win_result.hide();
    boss_.begin_fight();
    shooter_.autoAllow();
    obj_monster_time.set_value(1);
    // A clock left from the last fight would go on lowering the same bar beside the new one.
    clock_.stop();
    clock_ = bossTimer();
}

// Counted in single precision, in which ten seconds run out at exactly the hundredth tick.
engine::Routine dun3_system::bossTimer() {
    for (float boss_nowtime = fight_seconds; boss_nowtime > 0; boss_nowtime -= tick_seconds) {
        if (!boss_.isalive()) co_return;
        txt_monster_time.set_text(base::fixed(boss_nowtime, 1) + "초");
        // With ten seconds to fight, a tick takes 0.1 / 10 = 0.01 off a bar that began at 1.
        obj_monster_time.set_value(obj_monster_time.value() - tick_seconds / fight_seconds);
        co_await engine::seconds(tick_seconds);
    }
    txt_monster_time.set_text("0.0s");
    // The boss can die during the last tick's wait, after the loop's final check. The win has then
    // been shown already and must not be followed by a loss.
    if (boss_.isalive()) result_lose();
}

void dun3_system::result_win() {
    const player::Granted stones = player::add(keys::dungeon_stone(element), getStone(stage_));
    const player::Granted draw_tickets = player::add(keys::dungeon3_gquorvel_ticket, getTicket(stage_));
    show_result("성공", stones, draw_tickets, false);
}

void dun3_system::result_lose() {
    // The fight is ended before the result is shown, since the retry and the countdown both give
    // up while the boss is alive.
    boss_.end_fight();
    show_result("실패", {}, {}, !is_auto());
}

void dun3_system::show_result(std::string_view outcome, player::Granted stones, player::Granted draw_tickets,
                              bool offers_retry) {
    shooter_.stopAllow();
    widget("txt_result").set_text(fmt::format("{} 클리어 {}", stage(stage_).name, outcome));
    widget("txt_rst_stone").set_text(stats::long2ustrD(stones.added));
    widget("txt_rst_ticket").set_text(stats::long2ustrD(draw_tickets.added));
    // The counts' boxes are narrow: what a limit held back is told on the window's message line.
    widget("txt_box_message")
        .set_text(player::limit_notes({{"물의 제련석", stones}, {"물의 정령 뽑기권", draw_tickets}}));
    bt_retry.set_visible(offers_retry);
    bt_menu.set_position({offers_retry ? 119.0f : 9.0f, -299});
    win_result.show();
    if (is_auto()) autoStartTimer();
}

void dun3_system::click_bt_retry() {
    const auto tickets = keys::dungeon_ticket(element);
    // The automatic retry comes through here as well, so a run of automatic fights ends with this
    // message when the tickets are used up.
    if (tickets.get() < 1) return core::refuse(widget("txt_box_message"), "물의 던전 입장권이 부족합니다.");
    core::play_button_sound();
    // A second click after the new fight has begun must not cost another ticket.
    if (boss_.isalive()) return;
    tickets.take(1);
    gameStart();
}

// Switching it on starts no countdown: it only winds back one that is still running.
void dun3_system::autoButtonClick() {
    keys::dun3_auto.set(is_auto() ? 0 : 1);
    if (is_auto()) auto_start_timer = auto_start_seconds;
}

engine::Routine dun3_system::autoStartTimer() {
    txt_autoTime.show();
    // The counter is a member so that autoButtonClick can wind it back. Set to 3 during a wait, it
    // is lowered once when the wait ends, and the next text shows 2.
    for (auto_start_timer = auto_start_seconds; auto_start_timer > 0; --auto_start_timer) {
        txt_autoTime.set_text(fmt::format("{}초 후 자동시작.", auto_start_timer));
        co_await engine::seconds(1);
        if (!is_auto() || boss_.isalive()) co_return;
    }
    click_bt_retry();
}

}  // namespace water
