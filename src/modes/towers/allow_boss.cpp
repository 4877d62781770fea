/*
 * Runs one duel between the hero and a boss, each with a bow whose arrows are aimed at the other's
 * box. gameStart() resets both sides and starts the bows, the angel and the clock. A bar that
 * empties leads to timeDelay(), which plays the fall before it reports the outcome, while a clock
 * that reaches zero reports at once. Both ways go through stop_fighting() first, and fighting_ is
 * the flag that makes later arrows count for nothing.
 */
#include "modes/towers/allow_boss.h"

#include "core/sound_manager.h"
#include "engine/scene.h"
#include "modes/towers/boss_sheet.h"
#include "stats/spec_attack.h"

namespace towers {
namespace {

using combat::Shooter;

constexpr int fight_seconds = 15;
constexpr std::string_view next_tick = "TimerCnt";
constexpr double seconds_from_fall_to_result = 1.4;

constexpr float floor_y = -3;
constexpr float centre_above_feet = 1.9f;
constexpr engine::Vec2 hero_place{-8.5f, floor_y + centre_above_feet};
constexpr float boss_x = 7.9f;

// The boss shoots along the hero's path mirrored, with one tag in all four places. The interval is
// a function, so boss_spd is read when the bow asks for it, not when the bow is built.
Shooter::Settings boss_bow() {
    constexpr std::string_view tag = "allow_boss_enemy";
    return {.flight = combat::duel_flight.mirrored(),
            .tags = {tag, tag, tag, tag},
            .interval = [] { return keys::boss_spd.get(); },
            .chances = [] { return combat::ShotChances{}; },
            .arrow_image = "towers/boss_arrow"};
}

}  // namespace

// The angel is handed bm_at.enery_Bar, which exists by then because bm_at is declared ahead of the
// private members.
allow_boss::allow_boss(engine::Widget root)
    : Controller(root),
      hero_bow_(scene().add<Shooter>(scene().add_sprite({}), Shooter::Settings{.flight = combat::duel_flight})),
      boss_bow_(scene().add<Shooter>(scene().add_sprite({}), boss_bow())),
      hero_(scene().add<combat::Bowman>(scene().add_sprite({.name = "hero", .at = hero_place}))),
      angel_(scene().add<combat::Angel>(scene().add_sprite({}), bm_at.enery_Bar, stats::getQuorvelHP(),
                                        [this] { return isGameover(); })),
      obj_man_pvp(scene().add_sprite({.name = "obj_man_pvp"})) {
    hero_bow_.fired.connect(lifetime(), [this] { hero_.play_shot(); });
    hero_bow_.aim_at(be_at.box, [this](const engine::Sprite& arrow, int size) {
        // An arrow that lands after the end must not decide the fight a second time.
        if (isGameover()) return;
        arrow.hide();
        if (be_at.receive(size)) timeDelay(Outcome::win);
    });
    boss_bow_.aim_at(bm_at.box, [this](const engine::Sprite& arrow, int) {
        if (isGameover()) return;
        arrow.hide();
        if (bm_at.receive()) timeDelay(Outcome::loss);
    });
    boss_bow_.fired.connect(lifetime(), [this] { boss_shot_ = play_boss_shot(); });
}

void allow_boss::gameStart(BossLook look) {
    look_ = std::move(look);
    obj_man_pvp.set_image(look_.standing);
    // The centre rises with the scale so that the feet stay on the floor: a scale of 1.25 puts it
    // at -3 + 2.375 = -0.625.
    obj_man_pvp.set_position({boss_x, floor_y + centre_above_feet * look_.scale});
    scale_boss(look_.scale);
    hero_.stand(player::hero_job());
    be_at.enery_Bar.fill();
    bm_at.enery_Bar.fill();

    // Set before anything starts, because the arrow handlers and the angel ask isGameover().
    fighting_ = true;
    hero_bow_.start_bout();
    boss_bow_.start_bout();
    angel_.set_full_hp(stats::getQuorvelHP());
    angel_.restart();
    startTimer(fight_seconds);
}

void allow_boss::startTimer(int seconds_left) {
    timer.set_text(std::to_string(seconds_left));
    // Each tick books the next under the same name, so one cancel(next_tick) ends the whole chain.
    if (seconds_left > 0) return after(next_tick, 1, [this, seconds_left] { startTimer(seconds_left - 1); });
    stop_fighting();
    decided(Outcome::time_over);
}

void allow_boss::stop_fighting() {
    fighting_ = false;
    hero_bow_.stopAllow();
    boss_bow_.stopAllow();
    // A shot still playing would put a bowman's picture over the blast.
    boss_shot_.stop();
    angel_.stop();
    cancel(next_tick);
    timer.set_text(std::to_string(fight_seconds));
}

engine::Routine allow_boss::timeDelay(Outcome outcome) {
    stop_fighting();
    core::SoundManager::PlaySound("effect_sound_pvpDie2");
    if (outcome == Outcome::win) {
        quorvelDeadCut();
    } else {
        hero_.die(0.06);
    }
    co_await engine::seconds(seconds_from_fall_to_result);
    decided(outcome);
}

engine::Routine allow_boss::play_boss_shot() {
    for (std::size_t step = 0; step < look_.shot.size(); ++step) {
        co_await engine::seconds(0.06);
        obj_man_pvp.set_image(look_.shot[step]);
    }
}

// The blast swells over its first two frames and shrinks back over its last two, which last longer.
engine::Routine allow_boss::quorvelDeadCut() {
    for (int frame = 0; frame < boss_death_frames; ++frame) {
        const int frames_left = boss_death_frames - 1 - frame;
        obj_man_pvp.set_image(spr_deadQuorvel_boss(frame));
        // A boss of scale 1.05 goes to 1.15, then 1.25 up to the tenth frame, then 1.15 and back
        // to 1.05. The twelve frames take 0.56 seconds, well within the wait in timeDelay().
        scale_boss(look_.scale + 0.1f * static_cast<float>(std::min({frame + 1, frames_left, 2})));
        co_await engine::seconds(frames_left < 2 ? 0.08 : 0.04);
    }
}

void allow_boss::scale_boss(float scale) const {
    // The pictures face right and the boss stands on the right, so a negative x turns him towards
    // the hero.
    obj_man_pvp.set_scale({-scale, scale});
}

}  // namespace towers
