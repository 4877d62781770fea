/*
 * Plays the sounds and draws the stuck arrow and the blood of a hit. Both sprites end in
 * fade_and_destroy, which books their removal, so a caller need not keep them. The blood runs as a
 * routine of the caller's controller and reaches that call only after its last step.
 */
#include "modes/combat/hit_effects.h"

#include <fmt/core.h>

#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "modes/combat/layers.h"

namespace combat {
namespace {

constexpr int blood_pictures = 6;
constexpr float natural_blood_scale = 0.06f;

// One image, turned by 60 degrees per picture: picture 2 asks for turn=120.
std::string spr_targetBlood(int picture) {
    return fmt::format("combat/blood?turn={}", picture * 360 / blood_pictures);
}

}  // namespace

void fade_and_destroy(const engine::Sprite& sprite, float seconds, float delay) {
    sprite.fade_to(0, {.time = seconds, .delay = delay, .ease = engine::Ease::out_bounce});
    sprite.destroy_after(seconds);
}

void play_hit_sounds(int cries) {
    core::SoundManager::PlaySound("effect_sound_allowHit");
    // The upper bound is left out, so this draws 1 to 5. With cries = 2, the draws 3 to 5 add no
    // cry to the thud.
    const int cry = engine::random_int(1, 6);
    if (cry <= cries) core::SoundManager::PlaySound(fmt::format("effect_sound_attacked{}", cry));
}

engine::Sprite stick_arrow(engine::Scene& scene, engine::Vec2 at) {
    engine::Sprite arrow = scene.add_sprite({.image = std::string(spr_targetAllow),
                                             .offset = {-0.5f, 0},
                                             .at = at,
                                             .scale = {at.x < 0 ? -1.0f : 1.0f, 1},
                                             .layer = layer::stuck_arrows});
    fade_and_destroy(arrow, engine::random_float(0.5f, 1), 0.3f);
    return arrow;
}

engine::Routine desBlood(engine::Controller& host, engine::Vec2 at, BloodFade fade) {
    const engine::Sprite splash = host.scene().add_sprite(
        {.image = spr_targetBlood(engine::random_int(0, blood_pictures)), .at = at, .layer = layer::effects});
    for (const BloodFade::Step& step : fade.steps) {
        co_await engine::seconds(fade.step_seconds);
        // A step of 0.09 sets the sprite to 1.5 times its size, since 0.06 stands for 1.
        splash.set_scale(step.scale / natural_blood_scale);
        splash.set_alpha(step.alpha);
    }
    fade_and_destroy(splash, engine::random_float(fade.shortest_fade, fade.longest_fade), 0);
}

}  // namespace combat
