/*
 * Lets the hero shoot in the gold-target mode. startScene builds the ring of arrows, defines the
 * effects, sets the watches on the store and arms the timers; touches, the slow timer and the
 * rapid fire then all end in shoot. A shot takes the next slot of the ring and sends off its
 * arrow, with an effect beside it if the option is on. On each update in this mode retire_arrows
 * clears away what has flown past the targets' side of the screen.
 */
#include "modes/gold_target/allow.h"

#include <fmt/core.h>

#include "core/sound_manager.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "modes/gold_target/arrow_kinds.h"
#include "modes/gold_target/layers.h"
#include "modes/gold_target/passive_effects.h"
#include "player/missions.h"
#include "player/mode.h"

namespace gold_target {
namespace {

constexpr engine::Vec2 hero_place{-7, -0.75f};
constexpr float launch_x = -6;
constexpr float retire_x = 7;
constexpr float flight_end_x = 15;
constexpr float default_auto_fire_period = 5;

// Steps 2 and 3 are the faster ones, and any other value gives 0.125 seconds, or eight shots a
// second.
float rapid_fire_period() {
    const int step = keys::autoAllow_step.get();
    return step == 3 ? 0.06f : step == 2 ? 0.083f : 0.125f;
}

std::string spr_man_fever(int frame) {
    constexpr const char* colors[] = {"ff7a2b", "ff5a3c", "ff9a2b"};
    return fmt::format("fx/flame?color=#{}", colors[frame]);
}

}  // namespace

bool isPassiveOn() {
    // The option is stored as text. If it is missing it counts as on, and any text but "true"
    // counts as off.
    return keys::isPassiveOn.get_or("true") == "true";
}

// The hero has to be built before the flame, which is added to his body. The order of the members
// in the class sees to that.
allow::allow(engine::Sprite group)
    : Controller(group),
      hero_(group.add({.at = hero_place}), layer::figures),
      obj_man_fever(hero_.body().add({.name = "obj_man_fever",
                                      .image = spr_man_fever(0),
                                      .height = 300,
                                      .at = {-0.15f, 0.4f},
                                      .layer = layer::auras,
                                      .visible = false})) {
    aw.publish(*this);
}

void allow::startScene() {
    // Setting up twice would add a second ring, second watches and second timers.
    if (isStart || player::mode() != player::Mode::gold_target) return;
    isStart = true;
    keys::isPassiveOn.init("true");
    keys::autoAllow_time.init(default_auto_fire_period);
    sprite().show();
    // The templates have to be defined before the first shot, because shoot spawns its effects by
    // name.
    define_arrow_effects(scene());
    define_passive_effects(scene(), hero_place);
    for (int slot = 0; slot < ring_size; ++slot) obj_clone.push_back({sprite().add(arrow_spec("allow"))});
    support_ = &scene().add<SupportUnits>(sprite().add({.name = "obj_asistent"}));

    watch(player::hero_job, [this] { hero_.dress(player::hero_job()); });
    watch(keys::allow_equip, [this] { int_allowLv_index = keys::allow_equip.get(); });
    watch(keys::quorvelPassive_equip, [this] { int_manLv_index = keys::quorvelPassive_equip.get(); });
    every("autoPaticleMan", 0, 1, [this] { autoPaticleMan(); });
    arm_autoAllow();
    // While this first second is pending, autoAllowInapp returns at once, so a call from the watch
    // below cannot start a second chain of shots.
    if (keys::isBuyed_autoAllow.exists()) after("autoAllowInapp", 1, [this] { autoAllowInapp(); });
    // Bought while the mode runs, it begins at once.
    watch(keys::isBuyed_autoAllow, [this] {
        if (keys::isBuyed_autoAllow.exists()) autoAllowInapp();
    });
}

void allow::autoAllowInapp() {
    if (!isStart || is_pending("autoAllowInapp")) return;
    // The timer is armed anew for every shot, so a change of the step counts from the next wait
    // on. This relies on a timer that has just run out no longer being pending.
    after("autoAllowInapp", rapid_fire_period(), [this] { autoAllowInapp(); });
    shoot();
}

engine::Routine allow::allow_shape(engine::Sprite obj) {
    static constexpr engine::Vec2 legs[] = {{-5, -0.9f}, {-3, -0.8f}, {-1, -0.7f}};
    for (const engine::Vec2 leg : legs) {
        // A leg is given 0.5 seconds but the next begins after 0.1, so the sprite is sent on
        // before it has arrived.
        obj.move_to(leg, {.time = 0.5f});
        co_await engine::seconds(0.1);
    }
}

void allow::update() {
    if (player::mode() != player::Mode::gold_target) return;
    touch_fire();
    retire_arrows();
}

void allow::touch_fire() {
    const auto& touches = engine::input().touches();
    // A whole hand on the screen counts as three fingers.
    const int examined = touches.size() > 4 ? 3 : static_cast<int>(touches.size());
    for (int i = 0; i < examined; ++i) {
        if (touches[i].phase != engine::Touch::Phase::began) continue;
        // The missions rise by the number of fingers examined, not by the number that have just
        // landed, and there is one shot at most per update. With one finger resting and one
        // landing, they rise by 2 and one arrow flies.
        player::raise_mission(player::Mission::shots_1000, examined);
        player::raise_mission(player::Mission::shots_5000, examined);
        return shoot();
    }
}

void allow::retire_arrows() {
    for (const Slot& slot : obj_clone) {
        // An arrow is retired at 7, well before its flight ends at 15, and its effect goes with
        // it. Hidden slots have nothing to clear.
        if (!slot.arrow.visible() || slot.arrow.position().x <= retire_x) continue;
        slot.arrow.hide();
        slot.arrow.stop_tweens();
        slot.effect.destroy();
    }
}

void allow::shoot() {
    core::SoundManager::PlaySound("effect_sound_allow");
    if (const int step = keys::quorvel_step.get(); step >= 0 && step <= 4) hero_.show_frame(0);
    obj_man_fever.set_image(spr_man_fever(0));
    after(0.1, [this] { show_frame(1); });

    const float e = engine::random_float(0, 0.5f);
    const float scatter = engine::random_float(-1.5f, 2);
    const ArrowKind kind = arrow_kind(int_allowLv_index);
    Slot& slot = obj_clone[index];
    // After slot 99 comes slot 0 again, and its arrow is taken even if it is still flying. Rapid
    // fire alone, at 0.06 seconds a shot, needs 6 seconds to come round.
    index = (index + 1) % ring_size;

    slot.arrow.hide();
    // The draw of 0 to 0.5 puts the arrow between -1.2 and -0.7. effect_spec relies on the same
    // 1.2.
    slot.arrow.set_position({launch_x, e - 1.2f});
    slot.arrow.show();
    slot.arrow.move_to({flight_end_x, e - 1.2f}, {.time = kind.arrow_time});
    if (!isPassiveOn()) return;
    // The slot holds the one handle to its old effect, so that has to go before the new one takes
    // its place.
    slot.effect.destroy();
    slot.effect = scene().spawn(kind.template_name);
    slot.effect.move_to({flight_end_x, kind.effect_y(e, scatter)}, {.time = kind.effect_time});
}

// Frames 1, 2 and 0 follow one another. The chains of quick shots overlap, and the last to run wins.
void allow::show_frame(int frame) {
    hero_.show_frame(frame);
    obj_man_fever.set_image(spr_man_fever(frame));
    if (frame != 0) after(0.1, [this, frame] { show_frame((frame + 1) % core::hero_frame_count); });
}

void allow::autoAllow() {
    arm_autoAllow();
    shoot();
}

void allow::arm_autoAllow() {
    const float period = keys::autoAllow_time.get();
    // A stored period of zero or less falls back to five seconds instead of firing without a
    // pause.
    after("autoAllow", period > 0 ? period : default_auto_fire_period, [this] { autoAllow(); });
}

void allow::autoPaticleMan() {
    // The old effect is removed before the option is looked at, so switching it off clears the
    // hero at the next run, and a new level shows in the same way.
    obj_effect_man.destroy();
    if (isPassiveOn()) obj_effect_man = scene().spawn(passive_template_name(int_manLv_index));
}

}  // namespace gold_target
