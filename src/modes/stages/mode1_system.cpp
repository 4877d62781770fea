/*
 * Runs a stage fight from the button that opens it to the result window. open_fight() starts the
 * shooter, the monster and the countdown; then either the monster's killed signal leads to
 * stage_clear(), or bossTimer() runs out with the monster alive and calls stage_fail(). Both meet
 * in end_fight(), which stops the shooting, fills in the result and lets offer() show the buttons
 * or, in auto mode, open the next fight. boss_nowtime is shared by the countdown, the purchase of
 * extra time and end_fight(), and setting it to 0 is what ends a running countdown.
 */
#include "modes/stages/mode1_system.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/request.h"
#include "core/small_objects.h"
#include "engine/scene.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "stats/number_text.h"

namespace stages {
namespace {

constexpr float button_delay = 0.5f;
constexpr int auto_start_seconds = 3;

bool is_auto_mode() {
    return keys::auto_mode1.get() == 1;
}

Paid getItem(const StageRow& reward) {
    wallet::add_money(reward.rwd_money);
    return {reward.rwd_money, wallet::add_diamonds(reward.rwd_dia), wallet::add_rubies(reward.rwd_ruby)};
}

void insert_my_rank() {
    // Read once, so that the diamond field and the key are made from the same number.
    const int diamonds = wallet::diamonds();
    core::Request("insert_myRank.php")
        .id()
        .add("diamond", diamonds)
        .add("mode1_stage", current_stage())
        .key(diamonds)
        .send();
}

}  // namespace

// The order counts: the monster is built with the shooter that aims at it, and mode1_system looks
// up its widgets, the notice's among them, while it is being built.
void mode1_system::set_up(engine::Scene& scene) {
    const engine::Widget panel = scene.mount("modes/stages/StagePanel.qml");
    scene.mount("modes/stages/LastStageNotice.qml");
    auto& shooter = scene.add<combat::Shooter>(scene.add_sprite({.name = "allow_mode1"}),
                                               combat::Shooter::Settings{.flight = combat::stage_flight});
    combat::add_hero(shooter, {-7, -0.75f});
    auto& monster = scene.add<mode1_getDamage>(scene, shooter, panel.child("obj_monster_hp"));
    scene.add<mode1_system>(panel, shooter, monster);
}

mode1_system::mode1_system(engine::Widget root, combat::Shooter& shooter, mode1_getDamage& monster)
    : Controller(root), shooter_(shooter), monster_(monster) {
    for (const engine::Widget& button : {bt_retry2, bt_retry, bt_next}) on_click(button, &mode1_system::open_fight);
    on_click(bt_menu, &mode1_system::click_bt_menu);
    on_click(auto_bt, [] { keys::auto_mode1.set(is_auto_mode() ? 0 : 1); });
    core::bt_open_close(win_message_maxStage, {}, win_message_maxStage.child("alertWinClose"));
    monster.killed.connect(lifetime(), [this] { stage_clear(); });
}

void mode1_system::start() {
    // Each start begins with auto mode off, whatever was stored before.
    keys::auto_mode1.set(0);
    watch(is_auto_mode, [this] {
        auto_bt.set("chosen", is_auto_mode());
        auto_bt.set_text(is_auto_mode() ? "자동 ON" : "자동 OFF");
    });
    watch(time_limit, [this] { follow_time_limit(); });
    show_stage();
    openButtonClose();
    if (all_stages_cleared()) win_message_maxStage.show();
}

// Extra time that is bought during a fight is added to that fight.
void mode1_system::follow_time_limit() {
    // Going from 10 to 20 seconds gains 10, so a fight with 3.2 seconds left goes on with 13.2. A
    // limit that drops takes nothing from a running fight.
    const float gained = time_limit() - std::exchange(boss_MaxTime, time_limit());
    if (monster_.isAlive()) {
        boss_nowtime += std::max(0.0f, gained);
    } else if (boss_nowtime > 0) {
        boss_nowtime = boss_MaxTime;
        show_time();
    }
}

void mode1_system::show_time(std::string_view unit) const {
    txt_monster_time.set_text(fmt::format("{}{}", base::fixed(boss_nowtime, 1), unit));
}

void mode1_system::show_stage() const {
    widget("txt_nowStage").set_text(fmt::format("STAGE {}", current_stage()));
}

void mode1_system::open_fight() {
    if (all_stages_cleared()) {
        win_message_maxStage.show();
        // After an automatic start the result would otherwise be left without a button.
        txt_autoTime.hide();
        bt_menu.show();
        return;
    }
    // Keeps a second click from starting another bossTimer() beside the running one.
    if (monster_.isAlive()) return;
    win_result.hide();
    bt_retry2.hide();
    show_stage();
    shooter_.autoAllow();
    monster_.gameStart();
    bossTimer();
}

// The bar empties in ten seconds whatever the limit.
engine::Routine mode1_system::bossTimer() {
    obj_monster_time.set_value(1);
    // After a kill end_fight() has set boss_nowtime to 0, so the loop ends when its current wait
    // of a tenth of a second is over. The result's buttons take half a second to appear, so an old
    // countdown is gone before a new fight can begin.
    for (boss_nowtime = boss_MaxTime; boss_nowtime > 0; boss_nowtime -= 0.1f) {
        show_time();
        obj_monster_time.set_value(obj_monster_time.value() - 0.01f);
        co_await engine::seconds(0.1);
    }
    boss_nowtime = 0;
    show_time("s");
    if (monster_.isAlive()) stage_fail();
}

void mode1_system::stage_clear() {
    const int stage = std::min(current_stage(), last_stage);
    const StageRow row = mode1_mon(stage);
    // Stored before insert_my_rank(), which sends current_stage(). Title and reward keep to the
    // local number: clearing stage 100 stores 101, but names and pays stage 100.
    keys::mode1_stage.set(stage + 1);
    const Paid paid = getItem(row);
    insert_my_rank();
    end_fight(fmt::format("STAGE {} 클리어 성공", stage), paid, bt_next);
}

void mode1_system::stage_fail() {
    // Ends the fight for the monster, so that arrows still in flight do nothing and open_fight()
    // lets the next try begin.
    monster_.survive();
    end_fight(fmt::format("STAGE {} 클리어 실패", current_stage()), {}, bt_retry);
}

void mode1_system::end_fight(const std::string& title, const Paid& reward, engine::Widget way_on) {
    shooter_.stopAllow();
    shooter_.allow_hiden();
    boss_nowtime = 0;

    widget("txt_result").set_text(title);
    widget("txt_money").set_text(stats::long2ustrD(reward.gold));
    widget("txt_dia").set_text(
        player::with_limit_note(stats::long2ustrD(reward.diamonds.added), "보석", reward.diamonds));
    widget("txt_ruby").set_text(player::with_limit_note(std::to_string(reward.rubies.added), "루비", reward.rubies));
    win_result.set("won", way_on == bt_next);
    // Hidden first, because the window may still show the last result's buttons, and offer() only
    // adds what fits this one.
    for (const engine::Widget& part : {bt_next, bt_retry, bt_menu, txt_autoTime}) part.hide();
    win_result.show();
    offer(way_on);
}

// Shows the result's buttons, or in auto mode counts down to the next fight. The switch is read only once.
engine::Routine mode1_system::offer(engine::Widget way_on) {
    co_await engine::seconds(button_delay);
    if (!is_auto_mode()) {
        way_on.show();
        bt_menu.show();
        co_return;
    }
    txt_autoTime.show();
    // With the half second above, the next fight opens about 3.5 seconds after the result.
    for (int int_autoTime = auto_start_seconds; int_autoTime > 0; --int_autoTime) {
        txt_autoTime.set_text(fmt::format("{}초후 자동시작...", int_autoTime));
        co_await engine::seconds(1);
    }
    open_fight();
}

void mode1_system::click_bt_menu() {
    win_result.hide();
    openButtonClose();
}

void mode1_system::openButtonClose() {
    after(button_delay, [this] { bt_retry2.show(); });
}

}  // namespace stages
