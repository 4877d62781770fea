/*
 * Drives the arena from one duel to the next. start_fight() checks the conditions and takes a key,
 * fetch_records() asks for the player's record and then for an opponent, and begin_duel() fills
 * the screen and starts the fight. The duel's `ended` signal leads through timeDelay() to the
 * reward, the upload and, with the automatic fight on, the next start. phase_ moves from idle to
 * fetching to fighting and back, which keeps start_fight() from beginning a second search; a
 * failed search returns to idle through give_up_fetch().
 */
#include "modes/arena/pvp_scene.h"

#include <fmt/core.h>

#include "core/scenes.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "modes/arena/rewards.h"
#include "player/keys.h"
#include "player/mode.h"
#include "player/wallet.h"
#include "services/analytics.h"

namespace arena {
namespace {

// Restarts the automatic fight when no duel has begun for this long.
constexpr std::string_view watchdog = "errChkTimer";
constexpr double watchdog_seconds = 10;

engine::PendingReply ask_player_record() {
    return core::Request("allow_rank_myPvpInfo_2.php").id().send();
}

engine::PendingReply get_enemyInfo(int grade, const std::string& own_rank) {
    return core::Request("quorvel_allow_rank_enemyPvpInfo6_8-2-8.php")
        .add("pvp_degree", grade)
        .id()
        .key(grade)
        .add("Myrank", own_rank)
        .add("is_redata_apply", counts_in_ten_thousands() ? "true" : "false")
        .send();
}

// The sign of x matters: FighterCard mirrors a dragon that does not stand left of the middle. It
// stays hidden until show_dragons() finds a step above 0.
engine::Sprite add_dragon(engine::Scene& scene, std::string name, float x) {
    return scene.add_sprite({.name = std::move(name), .at = {x, 1.5f}, .layer = -3, .visible = false});
}

}  // namespace

// totals_ has to be declared before angel_, whose arguments read it, because members are
// initialised in the order of their declaration. The angel's callback keeps a reference to the
// duel, which therefore has to outlive the angel.
PvpScene::PvpScene(engine::Widget root, allow_pvp& duel, const pvp_infoButton& bar)
    : Controller(root),
      duel_(duel),
      bar_(bar),
      angel_(scene().add<combat::Angel>(scene().add_sprite({}), duel.hero_bar(), totals_.totalHpJC_server,
                                        [&duel] { return duel.isGameover(); })),
      my_card_(widget("me_attacked"), "my", add_dragon(scene(), "dragon_me", -5.6f)),
      enemy_card_(widget("enemy_attacked"), "enemy", add_dragon(scene(), "dragon_eny", 5.6f)) {
    on_click(pvp_go_bt, &PvpScene::pvp_go_bt_Click);
    on_click(pvp_quit_bt, [this] {
        moveScene1();
        core::play_button_sound();
    });
    on_click(window_popup_exit.child("bt_popup_exit_ok"), engine::quit);
    core::bt_open_close(window_popup_exit, {}, window_popup_exit.child("bt_popup_exit_close"));
    duel.ended.connect(lifetime(), [this](bool won) { timeDelay(won); });
}

void PvpScene::start() {
    widget("myId").set_text(keys::gameID.get());
    my_card_.show_dragons(Dragons::of_hero());
    watch(keys::pvp_key, [this] { widget("txt_pvp_key").set_text(std::to_string(keys::pvp_key.get())); });
    play_arena_music();
    fetch();
}

void PvpScene::update() {
    if (engine::input().back_pressed()) window_popup_exit.set_visible(!window_popup_exit.visible());
    // is_pending() keeps the timer from being set anew in each frame, which would put it off for
    // good. begin_duel() cancels it; if it fires and still no duel comes about, a later frame sets
    // it again.
    if (duel_.isGameover() && bar_.pvp_isAuto_now() && !is_pending(watchdog)) {
        after(watchdog, watchdog_seconds, [this] { pvp_start_err(); });
    }
}

void PvpScene::on_destroy() {
    give_up_fetch();
}

void PvpScene::pvp_go_bt_Click() {
    services::analytics().send_event("pvp_scene", "pvp_go_bt_Click() call");
    if (!bar_.pvp_isAuto_now()) start_fight();
}

void PvpScene::pvp_go_auto() {
    if (!bar_.pvp_isAuto_now()) return;
    services::analytics().send_event("pvp_scene", "pvp_go_bt_Click() call");
    start_fight();
}

void PvpScene::pvp_start_err() {
    if (!bar_.pvp_isAuto_now()) return;
    services::analytics().send_event("pvp_scene", "pvp_start_err() call");
    // Has to come before start_fight(), which does nothing unless the phase is idle. The stalled
    // search gives its key back, and the new one takes a key again.
    give_up_fetch();
    start_fight();
}

void PvpScene::start_fight() {
    if (phase_ != Phase::idle) return;
    // The refusals stand before the key is taken, so none of them costs one.
    if (!core::online()) return refuse(pvp_box_internet);
    if (keys::pvp_status.get() != 0) return moveScene1();
    if (keys::pvp_key.get() <= 0) return refuse(pvp_box_key);

    for (const engine::Widget& shown : {pvp_box_internet, pvp_box_key, pvp_win_window, pvp_lose_window, RewardWindow}) {
        shown.hide();
    }
    set_buttons_visible(false);
    duel_.prepare();
    enemy_card_.show_dragons({});
    widget("enemy_attacked").hide();
    core::play_button_sound();
    keys::pvp_key.take(1);
    fetch();
}

void PvpScene::fetch() {
    // Set before the routine starts, since give_up_fetch() acts in this phase alone and a failing
    // search relies on it.
    phase_ = Phase::fetching;
    widget("searching").show();
    fetch_ = fetch_records();
}

engine::Routine PvpScene::fetch_records() {
    // Being offline, an unreadable own record and an unreadable opponent fall through to the same
    // ending below; success leaves by co_return.
    if (core::online()) {
        const engine::Reply own = co_await ask_player_record();
        if (take_player_record(own)) {
            // Both arguments were just written by take_player_record(), so the two requests cannot
            // run side by side.
            const engine::Reply other = co_await get_enemyInfo(keys::myInfo_PVPdegree.get(), myCurrntRank);
            if (const auto enemy = parse_enemy_info(other.value_or(""))) co_return begin_duel(*enemy);
        }
    }
    // This routine is ending by itself, and must not be stopped from within.
    fetch_ = {};
    give_up_fetch();
    refuse(pvp_box_internet);
}

engine::Routine PvpScene::get_myInfo() {
    const engine::Reply own = co_await ask_player_record();
    take_player_record(own);
}

bool PvpScene::take_player_record(const engine::Reply& reply) {
    const auto record = parse_player_record(reply.value_or(""));
    // A reply that cannot be parsed changes nothing, so the last standing stays in the keys and on
    // the card.
    if (!record) return false;
    keys::myInfo_PVPdegree.set(record->degree);
    keys::myInfo_PVPpoint.set(record->point);
    keys::pvp_status.set(record->status);
    myCurrntRank = record->rank;
    my_card_.show_standing(record->degree, record->point);
    return true;
}

void PvpScene::begin_duel(const EnemyInfo& enemy) {
    phase_ = Phase::fighting;
    cancel(watchdog);
    keys::enemyInfo_PVPdegree.set(enemy.degree);
    keys::quorvel_pvp_step.set(enemy.job.step);
    keys::quorvel_incre_pvp_step.set(enemy.job.promotions);

    const BigInt my_dra_hp = combat::hp_after_dragon5(totals_.totalHpJC_server, enemy.dragons(5));
    widget("txt_my_hp").set_text("(HP) " + amount_text(my_dra_hp));
    widget("txt_enemy_hp").set_text(amount_text(enemy.hp) + " (HP)");
    widget("enemyId").set_text(enemy.id);
    enemy_card_.show_standing(enemy.degree, enemy.point);
    enemy_card_.show_dragons(enemy.dragons);
    widget("enemy_attacked").show();
    widget("searching").hide();

    // The duel goes first, because the angel asks isGameover() to learn whether it is over.
    duel_.gameStart(enemy, my_dra_hp);
    angel_.restart();
}

void PvpScene::give_up_fetch() {
    // A second call finds the phase idle and returns, so a search gives back one key at most.
    if (phase_ != Phase::fetching) return;
    phase_ = Phase::idle;
    fetch_.stop();
    // The key taken when the search began comes back, into the room that it left.
    static_cast<void>(keys::pvp_key.add(1));
}

void PvpScene::refuse(const engine::Widget& box) {
    core::play_alert_sound();
    widget("searching").hide();
    for (const engine::Widget& each : {pvp_box_internet, pvp_box_key}) each.set_visible(each == box);
    set_buttons_visible(true);
}

engine::Routine PvpScene::timeDelay(bool won) {
    co_await engine::seconds(1);
    // Needed before pvp_go_auto() at the end, as start_fight() asks for idle. The buttons are back
    // during the upload, and a duel begun by hand in the meantime makes the automatic start do
    // nothing.
    phase_ = Phase::idle;
    pay(won);
    (won ? pvp_win_window : pvp_lose_window).show();
    RewardWindow.show();
    set_buttons_visible(true);

    co_await result_upload(totals_).send();
    // Asks for the standing again, so that the server's points replace those tallied in pay(). It
    // is not awaited, and a failure leaves the old values.
    get_myInfo();
    co_await engine::seconds(0.1);
    pvp_go_auto();
}

void PvpScene::pay(bool won) {
    const Spoils spoils =
        (won ? spoils_of_win : spoils_of_loss)(keys::myInfo_PVPdegree.get(), keys::enemyInfo_PVPdegree.get());
    keys::myInfo_PVPpoint.tally(spoils.points);
    const player::Granted diamonds = wallet::add_diamonds(spoils.diamonds);
    // The plus in the format prints a sign for gains too: +12 or -5.
    widget("gameRewardScore").set_text(fmt::format("{:+}점", spoils.points));
    widget("gameRewardDia")
        .set_text(player::told(fmt::format("+{}개 ({})", diamonds.added, wallet::diamonds()), "보석", diamonds));
}

void PvpScene::set_buttons_visible(bool visible) const {
    pvp_go_bt.set_visible(visible);
    pvp_quit_bt.set_visible(visible);
}

void PvpScene::moveScene1() const {
    player::set_mode(player::Mode::gold_target);
    stop_arena_music();
    engine::load_scene(core::scenes::loading);
}

}  // namespace arena
