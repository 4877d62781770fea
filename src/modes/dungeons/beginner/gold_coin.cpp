/*
 * Takes a coin from the spout through its flight to its end: swept up, collected by itself or
 * vanished. The run does the paying, through collect_by_hand for a sweep and Enterd for the
 * automatic case, and nukeMethod then plays the burst and hides the coin.
 */
#include "modes/dungeons/beginner/gold_coin.h"

#include <array>

#include "engine/random.h"
#include "modes/dungeons/beginner/gold_run.h"

namespace beginner {
namespace {

using engine::random_float;

constexpr std::array<const char*, coin_kinds> arr_imageMoney = {
    "beginner/coin?face=#e39a5c&rim=#a8622f", "beginner/coin?face=#e6edf7&rim=#98a5bd",
    "beginner/coin?face=#ffd84a&rim=#e0951c", "emoji/money-bag", "emoji/crown"};
constexpr std::array sprites = {"fx/burst", "fx/rays?color=#ffe45c", "fx/sparkle?color=#ffe45c", "fx/sparkle"};
constexpr double animationSpeed = 0.07;

constexpr engine::Vec2 spout{461, -107};
constexpr double vanish_after = 2.3;
constexpr double auto_pick_up_after = 1;

}  // namespace

getGold_con::getGold_con(engine::Widget coin, int kind, dungeon_cho1& run) : Controller(coin), run_(run), idx(kind) {
    coin.on_pointer_enter([this] { pick_up(); });
}

void getGold_con::throw_out() {
    // A burst or a vanish timer left from the last throw would hide the coin in its new flight.
    animation_.stop();
    cancel("vanish");
    // A burst leaves its last frame as the image.
    root().set_image(arr_imageMoney.at(idx));
    root().set_position(spout);
    root().show();
    root().move_to({random_float(-250, 400), random_float(-35, 320)}, {.time = random_float(2, 3)});
    if (!run_.isOn(Skill::auto_pick_up)) return after("vanish", vanish_after, [this] { root().hide(); });
    after(auto_pick_up_after, [this] {
        run_.Enterd(idx);
        animation_ = nukeMethod();
    });
}

void getGold_con::pick_up() {
    // A running burst means that the coin has been paid. With automatic pick-up the timer pays, so
    // a sweep must not pay as well.
    if (animation_.running() || run_.isOn(Skill::auto_pick_up)) return;
    run_.collect_by_hand(idx);
    animation_ = nukeMethod();
}

engine::Routine getGold_con::nukeMethod() {
    for (const char* frame : sprites) {
        root().set_image(frame);
        co_await engine::seconds(animationSpeed);
    }
    root().hide();
}

}  // namespace beginner
