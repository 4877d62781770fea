/*
 * Shows the angel beside the duel and runs her countdown, which heals the hero's bar each time it
 * runs out. restart() begins a countdown, which ends by itself once the duel is over or at once
 * through stop(). The visibility of the group, set when it is built, also decides whether a
 * countdown may start.
 */
#include "modes/combat/angel.h"

#include <fmt/core.h>

#include "modes/combat/layers.h"
#include "modes/gold_target/support_units.h"
#include "player/keys.h"

namespace combat {
namespace {

std::string countdown_text(int seconds) {
    return fmt::format("{} SEC", seconds);
}

}  // namespace

Angel::Angel(engine::Sprite group, EnergyBar bar, engine::BigInt myMaxhp, std::function<bool()> duel_over)
    : Controller(group), bar_(std::move(bar)), myMaxhp_(std::move(myMaxhp)), duel_over_(std::move(duel_over)) {
    group.add({.name = "obj_engel", .image = gold_target::angel_image(), .height = 110, .at = {-9.2f, 2.9f}});
    txt_engel =
        group.add({.name = "txt_engel", .text = countdown_text(angel_period()), .text_size = 22, .at = {-9.2f, 4.05f}});
    obj_effect_engel = group.add({.name = "obj_effect_engel",
                                  .image = "combat/heal",
                                  .at = {-8.5f, -1.1f},
                                  .layer = layer::flying_arrows,
                                  .visible = false});
    group.set_visible(keys::isBuyed_engel.exists());
}

void Angel::restart() {
    // The old countdown must go first, or two would heal side by side.
    countdown_.stop();
    if (root_visible()) countdown_ = startTimer();
}

void Angel::stop() {
    countdown_.stop();
    // A stopped routine doesn't reach its own last line, so the text is reset here.
    txt_engel.set_text(countdown_text(angel_period()));
}

// A heal that is due at the first tick after the duel still lands.
engine::Routine Angel::startTimer() {
    int engelTimerCnt = angel_period();
    do {
        txt_engel.set_text(countdown_text(engelTimerCnt));
        co_await engine::seconds(1);
        // With a period of 3 the text shows 3, 2, 1, and the heal comes with the third tick. The
        // period is then read afresh, so a changed one counts from the next round.
        if (--engelTimerCnt < 1) {
            heal();
            engelTimerCnt = angel_period();
        }
    } while (!duel_over_());
    txt_engel.set_text(countdown_text(angel_period()));
}

void Angel::heal() {
    bar_.heal(angel_heal_share(myMaxhp_));
    obj_effect_engel.show();
    after("engelDestroy", 1, [this] { obj_effect_engel.hide(); });
}

}  // namespace combat
