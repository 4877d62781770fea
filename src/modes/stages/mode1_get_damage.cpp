/*
 * Plays the monster's side of a stage fight, turning arrows that reach its hit box into damage on
 * its bar, a floating number and a short tilt. Arrows count only between gameStart(), which sets
 * isAlive_, and the end of the fight. That end comes either from take_arrow(), when the bar is
 * empty and killed fires, or from outside through survive(). The box that arrows aim at and the
 * visible figure are separate sprites, and only the figure tilts and falls.
 */
#include "modes/stages/mode1_get_damage.h"

#include "engine/scene.h"
#include "modes/combat/hit_effects.h"
#include "modes/combat/layers.h"
#include "stats/number_text.h"

namespace stages {
namespace {

constexpr engine::Vec2 feet{6.7f, -2.75f};
// Where the feet end up when it falls, so that it lies on the road and within the screen.
constexpr engine::Vec2 fallen_feet{4.8f, -1.3f};
constexpr combat::FloatingTexts::Area text_area{.low = {370, -90}, .high = {490, -15}, .rise_to_y = 190};

}  // namespace

mode1_getDamage::mode1_getDamage(engine::Scene& scene, const combat::Shooter& shooter, engine::Widget bar)
    : Controller(scene.add_sprite({.name = "moster", .at = feet + engine::Vec2{0.5f, 2}, .box = {1, 3}})),
      obj_monster(scene.add_sprite(
          {.name = "obj_monster", .height = 256, .offset = {0, 1.9f}, .at = feet, .layer = combat::layer::figures})),
      obj_monster_hp(bar),
      texts_(scene.add<combat::FloatingTexts>(scene.add_sprite({}), text_area)) {
    scene.add_sprite({.image = "combat/shadow", .at = feet, .layer = combat::layer::figures - 1});
    shooter.aim_at(sprite(), [this](const engine::Sprite& arrow, int size) { take_arrow(arrow, size); });
}

void mode1_getDamage::start() {
    setMonsterSprite();
    if (!all_stages_cleared()) setEnemyHP();
}

void mode1_getDamage::setMonsterSprite() {
    obj_monster.set_image(spr_monster(current_stage()));
}

void mode1_getDamage::gameStart() {
    isAlive_ = true;
    setMonsterSprite();
    setEnemyHP();
    obj_monster_hp.fill();
    obj_monster.set_position(feet);
    tip_over(0, 0);
}

void mode1_getDamage::survive() {
    isAlive_ = false;
    // Straightens a monster that was hit just before the time ran out, since the delayed step in
    // hit() does nothing once isAlive_ is false.
    tip_over(0, 0);
}

Monster mode1_getDamage::setEnemyHP() {
    // Once stage 6000 is cleared current_stage() is 6001, which has no row in the sheet.
    Monster monster = monster_of(std::min(current_stage(), last_stage));
    keys::mode1_monster_hp.set(monster.hp.get_str());
    keys::mode1_monster_def.set(monster.def.get_str());
    return monster;
}

void mode1_getDamage::take_arrow(const engine::Sprite& arrow, int size) {
    if (!isAlive_) return;
    arrow.set_image(combat::spr_targetAllow);
    after(0.05, [arrow] { arrow.hide(); });
    hit();
    combat::play_hit_sounds();

    const Monster monster = setEnemyHP();
    const combat::Hit rolled = combat::roll_hit(size);
    const engine::BigInt damage = combat::hit_damage(rolled, stats::totalJC(), combat::pierced_defence(monster.def));
    texts_.show(combat::monster_hit_text(rolled, stats::Bigint2str_rd(damage)));
    if (!obj_monster_hp.take(damage, monster.hp)) return;

    // Cleared before killed fires, so that a later arrow can't win the stage twice and the fight's
    // timer doesn't report a loss.
    isAlive_ = false;
    tip_over(90, 0.15f);
    obj_monster.move_to(fallen_feet, {.time = 0.15f});
    killed();
}

void mode1_getDamage::hit() {
    tip_over(10, 0.03f);
    after(0.05, [this] {
        // The killing arrow passes through hit() too, and straightening then would lift the fallen
        // monster up again.
        if (isAlive_) tip_over(0, 0.01f);
    });
}

// Backwards, about its feet.
void mode1_getDamage::tip_over(float degrees, float seconds) const {
    obj_monster.rotate_to(-degrees, {.time = seconds});
}

}  // namespace stages
