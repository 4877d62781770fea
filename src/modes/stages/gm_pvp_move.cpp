/*
 * Plays a timed scene in which the game master walks to the hero and strikes him. gameStart sets
 * the bar and the figure, then starts two routines side by side: startTimer counts the seconds,
 * while moveGM walks and hands over to attackGM. isGameover is their shared stop signal, tested
 * again after waits because the run may end during one. The strikes of attackGM only lower the
 * bar; strike_with_defeat can also end the run.
 */
#include "modes/stages/gm_pvp_move.h"

#include "core/hero_look.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "modes/combat/hit_effects.h"
#include "modes/combat/layers.h"
#include "modes/stages/contest_lobby.h"
#include "player/keys.h"

namespace stages {
namespace {

constexpr int run_seconds = 6;
constexpr int full_energy = 100;
constexpr int strike_damage = 20;

// The game master walks in steps of 1 on a path that is drawn at this scale.
constexpr float path_scale = 0.55f;
// In path units. With the path at x 0.7 and scale 0.55, the walk goes from about 8.54 to about
// -5.38 on the scene.
constexpr engine::Vec2 path_start{14.25f, -0.08f};
constexpr float path_end_x = -11.06f;

const combat::BloodFade blood{0.04f, {{0.06f, 0.8f}, {0.065f, 0.7f}, {0.07f, 0.6f}}, 0.1f, 0.2f};

}  // namespace

gm_pvp_move::gm_pvp_move(engine::Widget root)
    : Controller(root), userChar(core::HeroFigure(scene().add_sprite({.at = {-8.05f, 0}})).body()) {
    const engine::Sprite path = scene().add_sprite({.at = {0.7f, 0}, .scale = {path_scale, path_scale}});
    // The inverse scale cancels the path's, so the figure keeps its normal size while its
    // positions are scaled.
    figure_ = path.add({.name = "gm_pvp_move", .scale = {1 / path_scale, 1 / path_scale}});
    for (const engine::Vec2 at : {engine::Vec2{-7, 0.9f}, {-7.4f, 0.2f}, {-7.1f, -0.5f}}) {
        gm_hoc.push_back(
            scene().add_sprite({.image = "fx/burst", .height = 70, .at = at, .layer = combat::layer::effects}));
    }
    core::bt_open_close(win_result, {}, widget("win_result_close"));
}

void gm_pvp_move::gameStart() {
    widget("txt_myHP_max").set_text(hp_text(stats::getQuorvelHP(stats::Form::plain), stats::Form::plain));
    energy_ = full_energy;
    enery_Bar.set_value(1);
    back_to_start();
    startTimer();
    moveGM();
}

engine::Routine gm_pvp_move::startTimer() {
    // Declared outside the loop because the check after it asks whether the count reached 0.
    int TimerCnt = run_seconds;
    for (; TimerCnt > 0 && !isGameover; --TimerCnt) {
        timer.set_text(std::to_string(TimerCnt));
        co_await engine::seconds(1);
    }
    timer.set_text(std::to_string(run_seconds));
    if (TimerCnt == 0) finishGame();
}

void gm_pvp_move::finishGame() {
    // Set first, so the strike routine stops showing new poses and effects.
    isGameover = true;
    win_result.show();
    back_to_start();
    // A round of strikes takes about 0.2 seconds to run out and then shows the standing pose. Half
    // a second is long enough for the finishing pose to come after it.
    after(0.5, [this] { show(GmStatus::finishing); });
}

void gm_pvp_move::back_to_start() {
    figure_.set_position(path_start);
    for (const engine::Sprite& effect : gm_hoc) effect.hide();
    show(GmStatus::standing);
}

engine::Routine gm_pvp_move::moveGM() {
    for (bool left = true; !isGameover; left = !left) {
        figure_.set_position(figure_.position() - engine::Vec2{1, 0});
        // From 14.25, 25 steps reach -10.75 and are shown; the 26th passes the end and leaves the
        // loop. The walk takes about 0.7 seconds.
        if (figure_.position().x <= path_end_x) break;
        show(left ? GmStatus::left_step : GmStatus::right_step);
        co_await engine::seconds(0.029);
    }
    // Also reached when the run ended during the walk; attackGM then skips its loop and only shows
    // the standing pose.
    attackGM();
}

engine::Routine gm_pvp_move::attackGM() {
    static constexpr std::pair<double, GmStatus> swing[] = {
        {0.03, GmStatus::ready}, {0.03, GmStatus::attack}, {0.001, GmStatus::strike}};
    while (!isGameover) {
        show(GmStatus::standing);
        for (const auto& pose : swing) {
            co_await engine::seconds(pose.first);
            if (!isGameover) show(pose.second);
        }
        co_await engine::seconds(0.01);
        for (const engine::Sprite& effect : gm_hoc) {
            // Uses the flag instead of a plain show, so no effect appears once the run is over.
            effect.set_visible(!isGameover);
            co_await engine::seconds(0.04);
        }
        for (const engine::Sprite& effect : gm_hoc) effect.hide();
        userAttacked();
        co_await engine::seconds(0.01);
    }
    show(GmStatus::standing);
}

// These strikes go on when the bar is empty.
void gm_pvp_move::userAttacked() {
    if (isGameover) return;
    combat::desBlood(*this, {-8.05f, 0.65f}, blood);
    userChar.shake_rotation(engine::random_float(-1.7f, -0.5f), {.time = 0.1f});
    take_strike();
}

void gm_pvp_move::take_strike() {
    combat::play_hit_sounds();
    // Stops at 0, so further strikes leave the bar empty. Five strikes of 20 use up the full 100.
    energy_ = std::max(0, energy_ - strike_damage);
    // The cast avoids integer division, which would turn 80 of 100 into 0 instead of 0.8.
    enery_Bar.set_value(static_cast<float>(energy_) / full_energy);
}

void gm_pvp_move::strike_with_defeat() {
    if (isGameover) return;
    take_strike();
    // From a full bar, the first four strikes return here and the fifth goes on to end the run.
    if (energy_ > 0) return;
    core::SoundManager::PlaySound("effect_sound_pvpDie2");
    isGameover = true;
}

engine::Routine gm_pvp_move::timeDelay() {
    co_await engine::seconds(1.4);
    // The key is read after the pause, so the value sent is the one stored at that moment.
    lose_call(keys::is_now_bossKind.get());
}

}  // namespace stages
