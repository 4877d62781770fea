/*
 * Resolves an arrow that reaches one side of a duel. receive() first rolls the dodge, and a dodged
 * arrow costs nothing; otherwise it rolls the blow and lowers the bar by the share of full HP that
 * the damage makes up. Both sides run the same code, and a Side table supplies the rule functions,
 * positions and text sizes that differ. The drawing is paced separately for dodges and blows and
 * has no influence on the result.
 */
#include "modes/arena/hitbox.h"

#include <algorithm>

#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "modes/combat/hit_effects.h"

namespace arena {
namespace {

// Either an interval to draw from or, as in text_x, the start and end of a text's path. `from` may
// be the larger number.
struct Range {
    float from;
    float to;

    float draw() const { return engine::random_float(from, to); }
};

const combat::BloodFade blood_fade = {.step_seconds = 0.05f,
                                      .steps = {{0.06f, 0.9f},
                                                {0.065f, 0.8f},
                                                {0.07f, 0.7f},
                                                {0.075f, 0.6f},
                                                {0.08f, 0.5f},
                                                {0.085f, 0.5f},
                                                {0.09f, 0.5f},
                                                {0.095f, 0.4f},
                                                {0.1f, 0.4f}},
                                      .shortest_fade = 0.1f,
                                      .longest_fade = 0.2f};

constexpr float trigger_width = 3;
constexpr Range arrow_y{-2.7f, -0.3f};
// Any higher, and a text of five lines would reach under the buttons.
constexpr float highest_text_y = 3;

}  // namespace

// One constant table per side, picked once in the constructor. Hitbox keeps a reference to it, so
// a Side has to outlive its Hitbox, as the two static ones do.
struct Hitbox::Side {
    const char* name;
    int (*dodge_chance)(const EnemyInfo&);
    Blow (*blow)(int size, const EnemyInfo&);
    float (*bar_loss)(const BigInt& damage, const BigInt& hp);

    // 6 plus half of trigger_width: -7.5 for the hero and 7.5 for the opponent. show_dodge() reads
    // the side from its sign.
    float trigger_x;
    Range arrow_x;
    Range blood_x;
    Range dodge_text_x;
    // Where a hit's text starts and ends: plain, critical, multi-shot, both.
    std::array<Range, 4> text_x;
    // The long texts of the triple and the quadruple shot are smaller.
    bool small_multi_shots;
};

const Hitbox::Side Hitbox::me_attacked = {.name = "me_attacked",
                                          .dodge_chance = hero_dodge_chance,
                                          .blow = hit_hero,
                                          .bar_loss = hero_bar_loss,
                                          .trigger_x = -6 - trigger_width / 2,
                                          .arrow_x = {-8.75f, -9.15f},
                                          .blood_x = {-8.85f, -9.05f},
                                          .dodge_text_x = {-5, -6.5f},
                                          .text_x = {{{-8.5f, -8.5f}, {-6.5f, -6.5f}, {-8.5f, -6.5f}, {-6.5f, -4.5f}}},
                                          .small_multi_shots = false};

const Hitbox::Side Hitbox::enemy_attacked = {.name = "enemy_attacked",
                                             .dodge_chance = enemy_dodge_chance,
                                             .blow = hit_enemy,
                                             .bar_loss = enemy_bar_loss,
                                             .trigger_x = 6 + trigger_width / 2,
                                             .arrow_x = {7.75f, 8.35f},
                                             .blood_x = {8, 8.1f},
                                             .dodge_text_x = {4.5f, 6},
                                             .text_x = {{{8, 8}, {8, 8}, {8, 6}, {8, 4}}},
                                             .small_multi_shots = true};

Hitbox::Hitbox(engine::Scene& scene, const Side& side, engine::Widget bar)
    : Controller(scene.add_sprite({.name = side.name, .at = {side.trigger_x, -1}, .box = {trigger_width, 4}})),
      enery_Bar(std::move(bar)),
      side_(side) {}

bool Hitbox::receive(int size, const EnemyInfo& enemy, const BigInt& hp) {
    if (combat::roll_dodge(side_.dodge_chance(enemy))) {
        core::SoundManager::PlaySound("effect_sound_avoid_allow");
        if (dodges_.may_show()) show_dodge();
        return false;
    }
    combat::play_hit_sounds();
    const Blow blow = side_.blow(size, enemy);
    if (blows_.may_show()) show_blow(blow);
    // `hp` has to be the same full HP for the whole duel, as each loss is a fraction of it.
    return enery_Bar.lower(side_.bar_loss(blow.damage, hp));
}

void Hitbox::show_dodge() {
    const engine::Sprite arrow = combat::stick_arrow(scene(), {side_.arrow_x.draw(), arrow_y.draw()});
    // A dodged arrow keeps its height and flies on outwards, to 12 units from the middle.
    arrow.move_to({side_.trigger_x < 0 ? -12.0f : 12.0f, arrow.position().y}, {.time = 0.4f});
    dodges_.drift(scene(), {"회피!", engine::rgb(0xff0000)}, 0.45f, {side_.text_x[0].from, 0.5f},
                  {side_.dodge_text_x.draw(), 1.3f});
}

void Hitbox::show_blow(const Blow& blow) {
    // Drawn once and shared, so that the blood comes from the height at which the arrow sticks.
    const float y = arrow_y.draw();
    combat::stick_arrow(scene(), {side_.arrow_x.draw(), y});
    combat::desBlood(*this, {side_.blood_x.draw(), y}, blood_fade);

    const combat::Hit& hit = blow.hit;
    // A hit that is both critical and a headshot keeps the size of a critical one, even with three
    // arrows or more.
    const bool small = side_.small_multi_shots && hit.size >= 3 && !(hit.critical && hit.headshot);
    // Index into text_x: 0 plain, 1 critical, 2 multi-shot, 3 both. It also sets how high the text
    // rises, to 2, 2.5 or 3 units; a critical multi-shot would reach 3.5 and is held at 3.
    const int kind = (hit.size > 1 ? 2 : 0) + (hit.critical ? 1 : 0);
    const Range x = side_.text_x[kind];
    blows_.drift(scene(), combat::duel_hit_text(hit, amount_text(blow.damage)),
                 small          ? 0.3f
                 : hit.critical ? 0.35f
                                : 0.4f,
                 {x.from, 1.5f}, {x.to, std::min(2 + 0.5f * static_cast<float>(kind), highest_text_y)});
}

}  // namespace arena
