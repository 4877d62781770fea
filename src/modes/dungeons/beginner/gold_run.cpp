/*
 * Conducts a run of the gold dungeon from its start to its payout. touCh_icon turns touches into
 * thrown coins, the coins report back when they are collected, and their gold, like that of the
 * rapid fire in update, is booked through getMoney. The state decides whether update does
 * anything, and pausing and resuming switch the stopwatch along with it. gameStart clears the
 * tallies and gameStop pays them, so each run needs one of both, in that order.
 */
#include "modes/dungeons/beginner/gold_run.h"

#include <fmt/core.h>

#include <utility>

#include "core/scenes.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "modes/dungeons/beginner/gold_rules.h"
#include "modes/dungeons/beginner/screen.h"
#include "services/analytics.h"
#include "stats/number_text.h"

namespace beginner {
namespace {

using engine::random_float;

// In milliseconds, like the stopwatch that it is compared with.
constexpr int minute = 60'000;
constexpr int plain_run = 1 * minute;
constexpr int video_run = 5 * minute;
constexpr int package_run = 7 * minute;

// With four touches a second that throw six coins each, the ring comes round after about 8 s, when
// a coin's 2.3 s are long over.
constexpr int ring_size = 200;
constexpr int coins_per_touch = 6;
constexpr int throwing_touches = 4;
constexpr int package_touches = 5;

// What "now_scene_num" holds during a run; it is not the scene's number.
constexpr int saved_scene_number = 18;
constexpr engine::Vec2 icon_home{425, -137};
constexpr std::array fade_tags = {"<color=#FFEE62FF>", "<color=#FFEE62EB>", "<color=#FFEE62C5>", "<color=#FFEE62A0>",
                                  "<color=#FFEE625C>"};

}  // namespace

dungeon_cho1::dungeon_cho1(engine::Widget root, const ads::VideoOffer& offers) : SkillRun(root), offers_(offers) {
    touch_icon.set_position(icon_home);
    for (const engine::Widget& coin : widget("canvas/coins").repeat(ring_size)) {
        // The kind, 0 to 4, is drawn here once; later throws and restarts keep it.
        obj_clone.push_back(&scene().add<getGold_con>(coin, engine::random_int(0, coin_kinds), *this));
    }
    for (const char* button : {"backBt", "bt_game_result_stop", "closeAutoMouseBanWin"}) {
        on_click(button, &dungeon_cho1::backBt);
    }
    core::bt_open_close(widget("win_automouse_warning"), {}, widget("closeAutoMouseWin"));
}

// Reads the rapid fire and the worth of a coin before the first run. A restart goes straight to
// gameStart and keeps both values.
void dungeon_cho1::start() {
    calcAutoTouch();
    total = coin_unit();
    services::analytics().send_event("dungeon_cho1_scene", "dungeon_cho1_scene_start() call");
    keys::now_scene_num.set(saved_scene_number);
    gameStart();
}

void dungeon_cho1::calcAutoTouch() {
    const std::optional<int> bought = keys::autoAllow_step.find();
    step = auto_touches(bought.value_or(0));
    widget("txt_auto_step")
        .set_text("자동 터치 단계(일반 모드 자동 화살) : " + (bought ? fmt::format("{}단계", *bought) : "없음"));
    widget("txt_auto_effect")
        .set_text(fmt::format("효과 : 초당 {}번 자동 터치한 효과{}", step, bought ? "" : " (효과 없음)"));
}

void dungeon_cho1::gameStart() {
    engine::log("게임시작");
    clear_tallies();
    gold_package.init();
    const bool package = gold_package.get() == 1;
    // The package turns on every skill from the start, so the buttons that offer them are hidden.
    for (int num = 0; num < std::ssize(isOn_ads); ++num) {
        set_skill(num, package);
        bt_ads[num].set_visible(!package);
    }
    gameTime = package ? package_run : plain_run;
    // Must come before autoEnterd, which would otherwise leave the totals of the last run on the
    // screen.
    state_ = State::playing;
    win_game_result.hide();
    autoEnterd();
    sw.start();
}

void dungeon_cho1::update() {
    if (!isPlaying()) return;
    const std::int64_t elapsed = sw.milliseconds();
    // exchange stores the new second and returns the old one, so the block runs once whenever the
    // clock's second changes. It allows new touches and books the rapid fire.
    if (const std::int64_t touchTime = elapsed / 1000; std::exchange(oritouchTime, touchTime) != touchTime) {
        touchCnt = 0;
        // Each second's touches count as coins of one random kind, worth 1 to 5 units. With 12
        // touches and a draw of 3, the factor is 36.
        if (keys::autoAllow_step.exists()) flash(txt_plus_gold, getMoney(step * engine::random_int(1, 6)));
    }
    // Checked after the booking above, so the rapid fire of the last second is in the tallies that
    // gameStop pays.
    if (elapsed >= gameTime) return gameStop();
    txt_time_sec.set_text(clock_text(static_cast<int>((gameTime - elapsed) / 1000)));
}

void dungeon_cho1::gameStop() {
    engine::log("게임종료");
    // From here on update returns at once, so the next frame does not pay the run again.
    state_ = State::ended;
    sw.reset();
    for (int num = 0; num < std::ssize(isOn_ads); ++num) set_skill(num, false);
    offers_.win_alert_message1.hide();
    offers_.win_alert_message.hide();

    const Haul haul = tallies();
    keep_if_best(haul);
    const player::Granted bars = pay(haul);
    widget("txt_game_result_gold").set_text(stats::long2ustrD(haul.money));
    widget("txt_game_result_dia").set_text(player::with_limit_note(stats::long2ustrD(bars.added), "금괴", bars));
    win_game_result.show();
}

void dungeon_cho1::gameADplaying() {
    // Only a playing run can be paused and only a paused one resumed, so a call that comes after
    // the end changes nothing.
    if (state_ != State::playing) return;
    state_ = State::paused;
    sw.stop();
}

void dungeon_cho1::gameResume() {
    if (state_ != State::paused) return;
    state_ = State::playing;
    sw.start();
}

void dungeon_cho1::skill_on(int num) {
    if (state_ == State::ended || num < 0 || num >= std::ssize(isOn_ads)) return;
    engine::log("스킬{} ON", num + 1);
    set_skill(num, true);
    bt_ads[num].hide();
    if (Skill{num} != Skill::play_time) return;
    // The clock also goes back to zero, so time already played is not taken off: after 40 s of
    // play, five full minutes follow. In a paused run it is only reset, and gameResume starts it.
    gameTime = video_run;
    isPlaying() ? sw.restart() : sw.reset();
}

void dungeon_cho1::set_skill(int num, bool on) {
    isOn_ads[num] = on;
    txt_ads[num].set_text(on ? "ON" : "OFF");
}

void dungeon_cho1::backBt() {
    engine::log("나가기");
    core::play_button_sound();
    engine::load_scene(core::scenes::beginner_dungeon_menu);
}

void dungeon_cho1::restartBt() {
    engine::log("재시작");
    core::play_button_sound();
    gameStart();
}

void dungeon_cho1::touchIcon() {
    // update sets the count back at each new second of play. While the run is paused or over it
    // does not, so after at most four touches no more coins fly.
    if (touchCnt >= throwing_touches) return;
    ++touchCnt;
    touch_icon.shake({random_float(1, 2), random_float(1, 2)}, {.time = random_float(0.2f, 0.3f)});
    for (int coin = 0; coin < coins_per_touch; ++coin) {
        obj_clone[index]->throw_out();
        index = (index + 1) % obj_clone.size();
    }
}

void dungeon_cho1::collect_by_hand(int kind) {
    flash(txt_gold, getMoney(kind + 1));
}

// The automatic way shows the gain in both texts, while a sweep by hand flashes only txt_gold.
void dungeon_cho1::Enterd(int kind) {
    const engine::BigInt value = getMoney(kind + 1);
    txt_gold.label.set_text(gain_text(value));
    flash(txt_plus_gold, value);
}

// Values a gain, books it, refreshes the totals and returns the value for the caller to show.
// Callers pass a coin's kind plus one, so kind 0 counts once and kind 4 five times. The product is
// formed as a BigInt, since it may outgrow 64 bits.
engine::BigInt dungeon_cho1::getMoney(int factor) {
    engine::BigInt value = engine::BigInt(total) * factor * ad_idx();
    book(value);
    autoEnterd();
    return value;
}

void dungeon_cho1::autoEnterd() {
    if (!isPlaying()) return;
    txt_get_money.set_text(stats::long2ustrD(tallies().money));
    txt_get_gold.set_text(stats::long2ustrD(tallies().bars));
}

void dungeon_cho1::flash(FadingText& text, const engine::BigInt& gain) {
    // Two fades at once would take turns writing to the same label.
    text.fade.stop();
    text.fade = colorChg(text.label, "+" + gain_text(gain));
}

engine::Routine dungeon_cho1::colorChg(engine::Widget label, std::string text) {
    for (const char* tag : fade_tags) {
        label.set_text(tag + text + "</color>");
        co_await engine::seconds(0.15);
    }
}

void touCh_icon::start() {
    if (gold_package.get() == 1) sw.start();
}

// Without the package the player's touches and right clicks count; with it they are not read, and
// a clock gives five touches at each new second. touchIcon lets no more than four through until
// its count is set back.
void touCh_icon::update() {
    if (gold_package.get() == 0) {
        const auto& touches = engine::input().touches();
        // Counts only in the frame in which the first touch begins, so a finger held down throws
        // once.
        const bool touched = !touches.empty() && touches.front().phase == engine::Touch::Phase::began;
        if (touched || engine::input().right_clicked()) run_.touchIcon();
    } else if (const std::int64_t sec = sw.milliseconds() / 1000; std::exchange(orisec, sec) != sec) {
        for (int touch = 0; touch < package_touches; ++touch) run_.touchIcon();
    }
}

}  // namespace beginner
