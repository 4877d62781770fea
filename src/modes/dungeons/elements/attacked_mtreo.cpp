/*
 * Turns contacts and passing time into damage to the hero. Each frame, update checks the stopwatch
 * for the one-second tick and sends back volleys that have crossed the field, while contacts
 * arrive through a callback and are answered by take_hit. Both kinds of damage float a number and
 * then go to the run through getDamage. The tick also launches the arrow rain, so damage_1sec sets
 * the pace of the volleys too.
 */
#include "modes/dungeons/elements/attacked_mtreo.h"

#include <fmt/core.h>

#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "modes/combat/layers.h"
#include "stats/number_text.h"

namespace elements {
namespace {

using engine::random_int;
using engine::Vec2;

constexpr const char* arrow_tag = "allow_rain";

// A row of arrows that crosses the field aslant.
struct Volley {
    const char* name;
    Vec2 from;
    Vec2 to;
    float last_x;  // beyond it the volley goes back to its start
    float rotation;
    // The origin passes far outside the field. These offsets bring the arrows down within the hero's range.
    std::array<float, 3> arrows;

    // The side to test follows from the direction of flight: allow_right flies from -4.3 towards
    // -34.5 and has passed below -30, allow_left flies from 1.5 towards 23.8 and has passed above
    // 20.
    bool has_passed(float x) const { return to.x < from.x ? x < last_x : x > last_x; }
};

// The order matters: des_allow_right and des_allow_left reach these by index 0 and 1, and rain_
// holds its sprites in the same order.
constexpr std::array<Volley, 2> volleys = {{
    {"allow_right", {-4.3f, 8.8f}, {-34.5f, -17.1f}, -30, 221, {12, 18.5f, 25}},
    {"allow_left", {1.5f, 9.1f}, {23.8f, -14.7f}, 20, -47, {-19.5f, -13, -6.5f}},
}};

constexpr std::array meteor_flashes = {"ff5a3c", "ff8a2b", "e5484d", "ffb52e", "d83a8c"};
constexpr std::array arrow_flashes = {"ffffff", "a8d65c", "87fff0", "3fa4ea", "c9a0ff"};

engine::Sprite add_volley(engine::Scene& scene, const Volley& volley) {
    engine::Sprite group = scene.add_sprite({.name = volley.name, .at = volley.from, .visible = false});
    for (const float x : volley.arrows) {
        group.add({.image = "elements/volley",
                   .at = {x, 0},
                   .rotation = volley.rotation,
                   .layer = combat::layer::stuck_arrows,
                   .tag = arrow_tag,
                   .box = {0.5f, 0.5f}});
    }
    return group;
}

}  // namespace

attacked_mtreo::attacked_mtreo(Runner& hero, MeteorRun& run)
    : Controller(hero.sprite().add({.name = "attacked_mtreo", .box = {0.7f, 2}})), run_(run), obj_quorvel(hero.body()) {
    sprite().on_contact({meteor_tags[0], meteor_tags[1], meteor_tags[2], arrow_tag},
                        [this](const engine::Sprite& body) { take_hit(body.tag() == arrow_tag); });
    // In fire rain_ stays empty, which is how the other methods know that there are no arrows.
    if (run.element().is_fire()) return;
    for (const Volley& volley : volleys) rain_.push_back(add_volley(scene(), volley));
}

void attacked_mtreo::update() {
    // Restarting drops what ran past the second: a frame at 1016 ms deals one tick, and the next
    // is due 1000 ms after the restart.
    if (run_.isGameing() && sw_meteor_1sec_tiemChk.milliseconds() >= 1000) {
        damage_1sec();
        sw_meteor_1sec_tiemChk.restart();
    }
    for (std::size_t i = 0; i < rain_.size(); ++i) {
        if (volleys[i].has_passed(rain_[i].position().x)) rewind_volley(i);
    }
}

void attacked_mtreo::rewind_volley(std::size_t index) const {
    // Without the stop, a move still running would carry the volley away from its start again.
    rain_[index].stop_tweens();
    rain_[index].set_position(volleys[index].from);
}

void attacked_mtreo::remove_volley(std::size_t index) const {
    if (rain_.empty()) return;
    rewind_volley(index);
    rain_[index].hide();
}

void attacked_mtreo::damage_1sec() {
    show_damage(run_.row().sec_damage, engine::rgb(0xff0000), 0.4f, 6.5f);
    run_.getDamage(run_.row().sec_damage);
    if (rain_.empty()) return;
    // Draws 0, 1 or 2, as the upper bound is excluded. There are two volleys, so a 2 drops none
    // and each is drawn on a third of the ticks.
    const std::size_t drawn = random_int(0, 3);
    if (drawn >= rain_.size()) return;
    rain_[drawn].show();
    rain_[drawn].move_to(volleys[drawn].to, {.time = 3});
}

void attacked_mtreo::take_hit(bool by_arrow) {
    const char* color = (by_arrow ? arrow_flashes : meteor_flashes).at(random_int(0, 5));
    const engine::Sprite flash = sprite().add({.name = by_arrow ? "obj_atk_allow" : "obj_atked",
                                               .image = fmt::format("fx/burst?color=#{}", color),
                                               .height = by_arrow ? 90.0f : 150.0f,
                                               .at = {0, 0.5f},
                                               .layer = combat::layer::effects});
    flash.fade_to(0, {.time = 0.3f, .ease = engine::Ease::linear});
    flash.destroy_after(0.3f);
    core::SoundManager::PlaySound(fmt::format("effect_sound_attacked{}", random_int(0, 5) + 1));
    obj_quorvel.shake({1, 0}, {.time = 0.2f});
    show_damage(run_.row().meteor_damage, engine::rgb(0x000000), 0.5f, 7);
    run_.getDamage(run_.row().meteor_damage);
}

void attacked_mtreo::show_damage(const engine::BigInt& damage, engine::Color color, float character_size,
                                 float rise) const {
    // The number belongs to the scene and not to the hero, so it does not follow him when he moves
    // on.
    const Vec2 at = sprite().world_position();
    const engine::Sprite text = scene().add_sprite({.name = "TargetText",
                                                    .text = "-" + stats::Bigint2str_rd(damage),
                                                    .text_size = 76 * character_size,
                                                    .color = color,
                                                    .outline = engine::rgb(0xffffff),
                                                    .at = at,
                                                    .layer = combat::layer::texts});
    // The text is destroyed 0.5 s into a 3.5 s rise, so only the start of the move is seen.
    text.move_to(at + Vec2{0, rise}, {.time = 3.5f});
    text.destroy_after(0.5f);
}

}  // namespace elements
