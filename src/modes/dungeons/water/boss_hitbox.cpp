/*
 * Turns arrows that reach the water boss into damage on its HP bar. The controller sits on a bare
 * box that the shooter aims at, while a separate sprite shows the boss, flashes and rocks. Each
 * arrow goes through take_arrow, which may end the fight and raise killed; begin_fight refills the
 * bar for the next one.
 */
#include "modes/dungeons/water/boss_hitbox.h"

#include "engine/scene.h"
#include "modes/combat/layers.h"
#include "stats/number_text.h"

namespace keys {
// Kept as text, since HP climbs to 5 × 10^27 before dragon 5 weakens it, beyond any 64-bit
// integer.
constexpr engine::Key<std::string> dun3_monster_hp{"dun3_monster_hp"};
constexpr engine::Key<std::string> dun3_monster_def{"dun3_monster_def"};
}  // namespace keys

namespace water {
namespace {

constexpr engine::Vec2 place{6.6f, -1.8f};
constexpr float resting_scale = 0.6f;
constexpr float struck_scale = 0.7f;
constexpr combat::FloatingTexts::Area text_area{.low = {300, -90}, .high = {400, 55}, .rise_to_y = 150};

}  // namespace

getDamage_monster_dun3::getDamage_monster_dun3(engine::Scene& scene, const combat::Shooter& shooter,
                                               const engine::Widget& hud)
    : Controller(scene.add_sprite({.name = "getDamage_monster_dun3", .at = place, .box = {2, 4}})),
      obj_monster(scene.add_sprite({.name = "obj_monster",
                                    .image = spr_monster(chosen_stage()),
                                    .height = 540,
                                    .at = place,
                                    .scale = {resting_scale, resting_scale},
                                    .layer = combat::layer::figures})),
      obj_monster_hp(hud.child("obj_monster_hp")),
      texts_(scene.add<combat::FloatingTexts>(scene.add_sprite({}), text_area)) {
    scene.add_sprite({.image = "combat/shadow", .at = {place.x, -4.3f}, .layer = combat::layer::figures - 1});
    hud.child("txt_mon_hp").set_text("[HP] " + stats::Bigint2str_rd(boss_.hp));
    shooter.aim_at(sprite(), [this](const engine::Sprite& arrow, int size) { take_arrow(arrow, size); });
}

void getDamage_monster_dun3::start() {
    keys::dun3_monster_hp.set(boss_.hp.get_str());
    keys::dun3_monster_def.set(boss_.def.get_str());
    monsterMotion();
}

void getDamage_monster_dun3::begin_fight() {
    isalive_ = true;
    obj_monster_hp.fill();
}

void getDamage_monster_dun3::end_fight() {
    hitBack();
    isalive_ = false;
}

void getDamage_monster_dun3::take_arrow(const engine::Sprite& arrow, int size) {
    arrow.hide();
    // Only the flash is held back once the fight is over; the damage below is still rolled and
    // taken from the bar.
    if (isalive_) hit();

    const combat::Hit rolled = combat::roll_hit(size);
    const engine::BigInt finalTotal = combat::hit_damage(rolled, totalJC, combat::pierced_defence(boss_.def));
    if (pace_.may_show()) texts_.show(combat::monster_hit_text(rolled, stats::Bigint2str_rd(finalTotal)));
    // take stands first so that late arrows still lower the bar. isalive_ then keeps them from
    // raising killed again.
    if (!obj_monster_hp.take(finalTotal, boss_.hp) || !isalive_) return;
    // Comes before killed, so listeners already find isalive false, and it undoes the flash at
    // once.
    end_fight();
    killed();
}

void getDamage_monster_dun3::hit() {
    obj_monster.set_scale(struck_scale);
    obj_monster.set_color(engine::rgb(0xff4f4f));
    after(0.02, [this] { hitBack(); });
}

void getDamage_monster_dun3::hitBack() const {
    obj_monster.set_scale(resting_scale);
    obj_monster.set_color({});
}

// It rocks to and fro, dead or alive.
engine::Routine getDamage_monster_dun3::monsterMotion() {
    // The turn and the wait both last 0.5 seconds, so one tilt ends as the next begins.
    for (bool leaning = true;; leaning = !leaning) {
        obj_monster.rotate_to(leaning ? 5 : 0, {.time = 0.5f});
        co_await engine::seconds(0.5);
    }
}

}  // namespace water
