/*
 * Plays a run of the beginner's road on a single one-second beat, which shoots an arrow, fills the
 * gauge and then counts down the saved time. A full gauge turns into a shard roll on the following
 * beat, and those shards are credited at once. When the time reaches 0, the beat stops, rubies and
 * relics are paid, and the result window opens. From there a new run starts by button or by the
 * countdown, and both go through `bt_retry`, which spends the ticket before `gameStart` reads the
 * saved time.
 */
#include "modes/dungeons/beginner/road_run.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/scenes.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "modes/combat/layers.h"
#include "modes/dungeons/beginner/road_rules.h"
#include "modes/dungeons/beginner/screen.h"
#include "player/wallet.h"
#include "services/analytics.h"

namespace beginner {
namespace {

constexpr int shots_per_roll = 10;
constexpr double autoAllowSpeed = 1;
constexpr int retry_seconds = 5;

constexpr engine::Vec2 bow{-4.8f, -2.37f};
constexpr engine::Vec2 beyond_the_screen{20, bow.y};

struct Flight {
    int least_drop;  // the smallest drop in which this icon flies
    engine::Vec2 from;
    engine::Vec2 to;
};

// In the order of the `drop_piece` icons. A drop of 1 flies the first icon, 2 the first and the
// third, 3 all of them.
constexpr std::array<Flight, 3> shard_flights = {{
    {1, {104, 222}, {-200, 822}},
    {3, {145, 219}, {145, 822}},
    {2, {187, 223}, {490, 822}},
}};

bool retries_by_itself() {
    return keys::chodun2_auto.get() != 0;
}

void leave() {
    engine::load_scene(core::scenes::beginner_dungeon_menu);
}

}  // namespace

allow_cho2::allow_cho2(engine::Widget root, core::SpriteAni& hero) : Controller(root), hero_(hero) {
    for (int arrow = 0; arrow < shots_per_roll; ++arrow) {
        // The arrows are created once and reused, one for each mark of the gauge.
        obj_clone.push_back(
            scene().add_sprite({.image = "arrow", .layer = combat::layer::flying_arrows, .visible = false}));
    }
    core::bt_open_close(widget("exit_window"), widget("exitGame"), widget("noExitBt"));
    on_click("okExitBt", leave);
    on_click("bt_exit", leave);
    on_click("bt_game_retry", &allow_cho2::bt_retry);
    on_click("bt_game_auto", &allow_cho2::autoBt);
}

void allow_cho2::start() {
    show_count(*this, "txt_stone_cnt", gems_text, keys::cho_dungeon4_stone);
    show_count(*this, "txt_piece_cnt", shards_text, keys::cho_dungeon4_piece);
    // The label follows the ticket count, so a retry that spends one needs no update of its own.
    show_count(*this, "txt_ticket_cnt", "입장권 x{}장", road_tickets);
    keys::chodun2_auto.init();
    watch(keys::chodun2_auto, [this] {
        widget("bt_game_auto").set("chosen", retries_by_itself());
        widget("bt_game_retry").set_visible(!retries_by_itself());
        txt_auto_sec.set_visible(retries_by_itself());
    });
    gameStart();
}

void allow_cho2::gameStart() {
    services::analytics().send_event("allow_cho2", "gameStart() call");
    const int saved = keys::cho_dun4_time.get();
    // A saved 0 means no run is under way and gives the full length; other values are forced into
    // 1 to 600.
    TimerCnt = saved == 0 ? realtime : std::clamp(saved, 1, realtime);
    keys::cho_dun4_time.set(TimerCnt);
    // Rebuilds the gauge from the time alone: 593 seconds left means 7 shots, and 10 - 3 = 7. At
    // 590 it gives 10, a full gauge whose roll is still due. A fresh 600 would also give 10 and
    // roll on the first beat, hence the special case.
    set_gauge(TimerCnt == realtime ? 0 : shots_per_roll - TimerCnt % shots_per_roll);
    isGameover = false;
    pieces_ = {};
    auto_time = retry_seconds;

    win_gameResult.hide();
    txt_auto_sec.set_text("");
    timer.set_text(clock_text(TimerCnt));
    for (const engine::Sprite& arrow : obj_clone) arrow.hide();
    // One beat for both, so that the saved seconds always tell how full the gauge is.
    every("beat", autoAllowSpeed, autoAllowSpeed, [this] {
        // The shot goes first: on the last beat `count_second` ends the run and empties the gauge,
        // and a later shot would mark it again.
        autoAllow();
        count_second();
    });
}

void allow_cho2::autoAllow() {
    core::SoundManager::PlaySound("effect_sound_allow");
    hero_.callAni();
    // The roll happens one beat after the gauge fills, so a full run of 600 beats rolls 59 times.
    // The reset must also precede the arrow lookup below, since index 10 lies outside the ring.
    if (gauge_cnt == shots_per_roll) {
        gauge_cnt = 0;
        getItem(engine::random_int(0, 4));
    }
    const engine::Sprite& arrow = obj_clone[gauge_cnt];
    arrow.show();
    arrow.set_position(bow);
    // The flight takes 2 seconds and an arrow's turn comes again after 10, so no arrow is pulled
    // back in mid-air.
    arrow.move_to(beyond_the_screen, {.time = 2});
    set_gauge(gauge_cnt + 1);
}

void allow_cho2::count_second() {
    // Saved before the finish is handled, so a finished run leaves 0 behind and the next entry
    // asks for a ticket.
    keys::cho_dun4_time.set(--TimerCnt);
    timer.set_text(clock_text(TimerCnt));
    if (TimerCnt == 0) GameFinish();
}

void allow_cho2::set_gauge(int marks) {
    gauge_cnt = marks;
    for (int mark = 0; mark < shots_per_roll; ++mark) gauge[mark].set_visible(mark < marks);
}

void allow_cho2::getItem(int k) {
    const int shards = Cho_dun4_package_Calc(k);
    const player::Granted added = player::add(keys::cho_dungeon4_piece, shards);
    // Asked and added are summed apart, so the result can tell when a limit cut the shards.
    pieces_ = {pieces_.asked + added.asked, pieces_.added + added.added};
    for (std::size_t icon = 0; icon < shard_flights.size(); ++icon) {
        const Flight& flight = shard_flights[icon];
        // The icons follow the bare roll, not the package: a roll of 2 with factor 3 adds 6 shards
        // but flies two icons.
        if (k < flight.least_drop) continue;
        drop_piece[icon].show();
        drop_piece[icon].set_position(flight.from);
        drop_piece[icon].move_to(flight.to, {.time = 2});
    }
}

void allow_cho2::GameFinish() {
    isGameover = true;
    cancel("beat");
    set_gauge(0);

    // The upper bound is excluded: 1 to 30 rubies before the package factor, and a relic roll of 1
    // to 1000.
    const int rubies = Cho_dun4_package_Calc(engine::random_int(1, 31));
    const std::string_view grade = ranArtifect(engine::random_int(1, 1001));
    const player::Granted paid = wallet::add_rubies(rubies);
    // Display only. These shards were credited as they dropped, and the sum covers just the part
    // played since `gameStart`.
    widget("txt_rwdPiece").set_text(player::told(fmt::format("x{}조각", pieces_.added), "영혼의 파편", pieces_));
    widget("txt_rwdRuby").set_text(player::told(fmt::format("x{}개", paid.added), "루비", paid));
    widget("txt_rwdArtifect")
        .set_text(fmt::format("◈랜덤보상◈\n{}급 아티펙트 {}SET 획득!", grade, Cho_dun4_package_Calc(1)));
    win_gameResult.show();

    // `has_ticket()` stands first because it also updates the notice, which is needed even when
    // the automatic retry is off.
    if (has_ticket() && retries_by_itself()) at = autoTimer();
}

bool allow_cho2::has_ticket() {
    const bool has_one = road_tickets.get() >= 1;
    widget("txt_leckTicket_message").set_visible(!has_one);
    if (!has_one) core::play_alert_sound();
    return has_one;
}

void allow_cho2::bt_retry() {
    // Does nothing while a run is on, so neither a click nor a late countdown can spend a ticket
    // in the middle of one.
    if (isGameover && has_ticket() && spend_road_ticket()) gameStart();
}

void allow_cho2::autoBt() {
    if (!has_ticket()) return;
    keys::chodun2_auto.set(retries_by_itself() ? 0 : 1);
    // The old countdown is stopped before another may start, or two would run side by side.
    // `auto_time` keeps its value, so switching off at 3 and on again goes on from 3.
    at.stop();
    if (isGameover && retries_by_itself()) at = autoTimer();
}

engine::Routine allow_cho2::autoTimer() {
    for (; auto_time > 0; --auto_time) {
        txt_auto_sec.set_text(fmt::format("({}초 후 재시작됨)", auto_time));
        co_await engine::seconds(1);
    }
    bt_retry();
}

}  // namespace beginner
