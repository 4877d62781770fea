/*
 * Lets each fighter take the other's arrows. A receive() call first rolls the dodge, then works
 * out the damage, shows it if the pace allows, and takes it from the health bar, whose answer it
 * returns. The attack and defence of the hero are kept between hits and change only through
 * setMyAttack() and setMyDef().
 */
#include "modes/towers/hitboxes.h"

#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "modes/combat/hit_effects.h"
#include "modes/combat/hit_texts.h"
#include "modes/towers/boss_sheet.h"
#include "stats/number_text.h"

namespace towers {
namespace {

using engine::BigInt;
using engine::random_float;
using engine::Vec2;

// Where things happen on one of the two fighters, along x.
struct Side {
    float body;
    float half_width;
    float texts;
    float dodge_text_near;
    float dodge_text_far;
    float off_screen;

    engine::SpriteSpec box() const { return {.at = {body, -1.5f}, .box = {2 * half_width, 2.4f}}; }
    // Stays inside box(): the height 2.4 around -1.5 reaches from -2.7 to -0.3, and the boss's x
    // from 7.75 to 8.35.
    Vec2 random_spot() const { return {body + random_float(-half_width, half_width), random_float(-2.7f, -0.3f)}; }
};

constexpr Side boss_side{8.05f, 0.3f, 8, 4.5f, 6, 12};
constexpr Side hero_side{-8.95f, 0.2f, -8.5f, -5, -6.5f, -12};

const combat::BloodFade blood{0.05f, {{0.06f, 0.9f}, {0.065f, 0.8f}}, 0.1f, 0.2f};

bool dodges(engine::Scene& scene, const Side& side, int chance, combat::TextPace& shown) {
    if (!combat::roll_dodge(chance)) return false;
    core::SoundManager::PlaySound("effect_sound_avoid_allow");
    // The pace limits only what is drawn. A dodge that may not show still makes its sound and
    // still counts.
    if (!shown.may_show()) return true;
    const Vec2 spot = side.random_spot();
    combat::stick_arrow(scene, spot).move_to({side.off_screen, spot.y}, {.time = 0.4f});
    shown.drift(scene, {"회피!", engine::rgb(0xff0000)}, 0.35f, {side.texts, 0.5f},
                {random_float(side.dodge_text_near, side.dodge_text_far), 1.3f});
    return true;
}

// The more a text has to say, the further it moves out of the way of the next.
void show_boss_damage(engine::Scene& scene, const combat::Hit& hit, const BigInt& damage, combat::TextPace& shown) {
    combat::stick_arrow(scene, boss_side.random_spot());
    const bool small = hit.size >= 3 && !(hit.critical && hit.headshot);
    // A critical hit of size 3 drifts from x 8 to 4 and up to 2.5, a plain one to 6 and 2. Size 1
    // stays at x 8 and only rises.
    const Vec2 end{hit.size == 1 ? 8.0f : hit.critical ? 4.0f : 6.0f, hit.critical ? 2.5f : 2.0f};
    shown.drift(scene, combat::duel_hit_text(hit, stats::Bigint2str_rd(damage)), small ? 0.3f : 0.35f,
                {boss_side.texts, 1.5f}, end);
}

}  // namespace

boss_enemy_attacked::boss_enemy_attacked(engine::Controller& host)
    : box(host.scene().add_sprite(boss_side.box())),
      enery_Bar(host.widget("boss_enemy_attacked/enery_Bar")),
      host_(host) {
    setMyAttack();
}

void boss_enemy_attacked::setMyAttack() {
    totalJC = stats::totalJC();
}

bool boss_enemy_attacked::receive(int shot_size) {
    if (dodges(host_.scene(), boss_side, combat::dodge_against_hero(keys::boss_avoid.get()), dodges_)) return false;
    combat::play_hit_sounds();
    const combat::Hit hit = combat::roll_hit(shot_size);
    const BigInt damage = combat::hit_damage(hit, totalJC, boss_defence());
    if (hits_.may_show()) show_boss_damage(host_.scene(), hit, damage, hits_);
    // The damage is taken even when its text was held back. boss_hp() is read from the keys at
    // each hit, so a newly loaded boss needs no call here.
    return enery_Bar.take(damage, boss_hp());
}

boss_me_attacked::boss_me_attacked(engine::Controller& host)
    : box(host.scene().add_sprite(hero_side.box())),
      enery_Bar(host.widget("boss_me_attacked/enery_Bar")),
      host_(host),
      myHP_max(stats::getQuorvelHP()) {
    setMyDef();
}

void boss_me_attacked::setMyDef() {
    myDef = stats::getQuorvelDEF();
}

bool boss_me_attacked::receive() {
    if (dodges(host_.scene(), hero_side, hero_dodge_chance(), dodges_)) return false;
    combat::play_hit_sounds();
    const BigInt damage = boss_damage(myDef);
    if (hits_.may_show()) {
        const Vec2 spot = hero_side.random_spot();
        combat::stick_arrow(host_.scene(), spot);
        // Shares the arrow's height, so the blood comes from where it struck.
        combat::desBlood(host_, {random_float(-9.05f, -8.85f), spot.y}, blood);
        // The empty Hit is there because the boss's arrows are not rolled for size, critical or
        // headshot.
        hits_.drift(host_.scene(), combat::duel_hit_text({}, stats::Bigint2str_rd(damage)), 0.3f,
                    {hero_side.texts, 1.5f}, {hero_side.texts, 2});
    }
    return enery_Bar.take(damage, myHP_max);
}

}  // namespace towers
