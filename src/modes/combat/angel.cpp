#include "modes/combat/angel.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/images.h"
#include "engine/scene.h"
#include "modes/combat/layers.h"
#include "player/keys.h"
#include "stats/spec_attack.h"

namespace combat {
namespace {

int seconds_between_heals() {
    return 6 - keys::engel_cooltime.get_or(1);
}

// A whole percent of the bar, by way of whole HP.
float heal_share(const engine::BigInt& hp, int power) {
    if (hp <= 0) return 0;
    const engine::BigInt healed = hp * (std::int64_t{power} + 9) / 100;
    const engine::BigInt hundredths_of_percent = healed * 10'000 / hp;
    return static_cast<float>(std::nearbyint(hundredths_of_percent.get_d() / 100) / 100);
}

std::string heal_image() {
    return engine::define_image("combat/heal", [] {
        engine::Collage heal{{220, 280}, {{"fx/ring?color=#7fe06a", {-8, -114}}}};
        for (const engine::Vec2 at : {engine::Vec2{-76, -40}, {62, -70}, {-60, 60}, {70, 40}, {4, 118}}) {
            heal.pieces.push_back({"combat/heal_cross", at});
        }
        return heal;
    });
}

}  // namespace

std::string angel_image() {
    return engine::define_image("support/angel", [] {
        return engine::Collage{{190, 190}, {{"support/angel_wings"}, {"support/girl?hair=#ffd95a&dress=#ffffff"}}};
    });
}

Angel::Angel(engine::Sprite obj_engel, engine::Vec2 patient, EnergyBar bar)
    : Controller(obj_engel),
      bar_(std::move(bar)),
      txt_engel(obj_engel.add({.name = "txt_engel", .text_size = 24, .at = {0, -1.25f}, .layer = layer::texts})),
      obj_effect_engel(scene().add_sprite({.name = "obj_effect_engel",
                                           .image = heal_image(),
                                           .at = patient,
                                           .layer = layer::effects,
                                           .visible = false})) {
    obj_engel.add({.name = "obj_engel", .image = angel_image(), .height = 120});
    obj_engel.set_visible(keys::isBuyed_engel.exists());
    rest();
}

void Angel::start_healing() {
    rest();
    if (keys::isBuyed_engel.exists()) every("tick", 1, 1, [this] { tick(); });
}

void Angel::rest() {
    cancel("tick");
    set_count(seconds_between_heals());
}

void Angel::tick() {
    if (engelTimerCnt > 1) return set_count(engelTimerCnt - 1);
    bar_.heal(heal_share(stats::total_hp(), keys::engel_power.get_or(1)));
    set_count(seconds_between_heals());
    obj_effect_engel.show();
    cancel("engelDestroy");
    after("engelDestroy", 1, [this] { obj_effect_engel.hide(); });
}

void Angel::set_count(int seconds) {
    engelTimerCnt = seconds;
    txt_engel.set_text(fmt::format("{} SEC", seconds));
}

}  // namespace combat
