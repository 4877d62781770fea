/*
 * Runs a timed duel between the hero and an opponent, who mirror each other in bow, hitbox and
 * health bar. start() sets the stage, and gameStart brings in the opponent and starts both
 * shooters and the countdown. An arrow that lands goes to the target's hitbox, and either a deadly
 * hit or the end of the countdown calls finish. The flag running_ is shared by both ways and lets
 * a duel end just once.
 */
#include "modes/arena/allow_pvp.h"

#include <fmt/core.h>

#include "core/sound_manager.h"
#include "engine/scene.h"
#include "player/missions.h"
#include "services/analytics.h"

namespace arena {
namespace {

constexpr int duel_seconds = 10;
constexpr combat::ArrowTags my_tags = {"allow_me", "allow_me2", "allow_me3", "allow_me4"};
constexpr combat::ArrowTags enemy_tags = {"allow_enemy", "allow_enemy2", "allow_enemy3", "allow_enemy4"};

}  // namespace

// The bows are set up before an opponent is known. Their functions read enemy_info_ when called,
// so they follow whichever opponent gameStart stores.
allow_pvp::allow_pvp(engine::Widget root)
    : Controller(root),
      hero_(add_fighter({.name = "hero", .at = {-8.4f, -1.2f}},
                        {.flight = combat::duel_flight,
                         .tags = my_tags,
                         .chances = [this] { return hero_shot_chances(enemy_info_); }},
                        Hitbox::me_attacked)),
      enemy_(add_fighter({.name = "obj_man_pvp", .at = {8.3f, -1.2f}},
                         {.flight = combat::duel_flight.mirrored(),
                          .tags = enemy_tags,
                          .interval = [this] { return enemy_fire_interval(enemy_info_); },
                          .chances = [this] { return enemy_shot_chances(enemy_info_); }},
                         Hitbox::enemy_attacked)) {
    // Aiming needs the other fighter's hitbox, so it waits until both fighters are built.
    aim(hero_, enemy_);
    aim(enemy_, hero_);
}

void allow_pvp::start() {
    services::analytics().send_event("pvp_scene", "pvp_scene start() call");
    prepare();
}

allow_pvp::Fighter allow_pvp::add_fighter(engine::SpriteSpec place, combat::Shooter::Settings bow,
                                          const Hitbox::Side& side) {
    // The sign of x decides whose health bar it is: the hero stands on the left, at -8.4. It has
    // to be read before `place` is moved from below.
    const engine::Widget bar = widget(place.at.x < 0 ? "me_attacked/enery_Bar" : "enemy_attacked/enery_Bar");
    return {scene().add<combat::Bowman>(scene().add_sprite(std::move(place))),
            scene().add<combat::Shooter>(scene().add_sprite({}), std::move(bow)),
            scene().add<Hitbox>(scene(), side, bar)};
}

// The handlers keep references to the fighters, which are members of this object and must not be
// replaced or moved.
void allow_pvp::aim(Fighter& attacker, Fighter& target) {
    attacker.shooter.fired.connect(lifetime(), [&attacker] { attacker.bowman.play_shot(); });
    attacker.shooter.aim_at(target.hitbox.sprite(), [this, &target](const engine::Sprite& arrow, int size) {
        arrow.hide();
        // An arrow still in flight when the duel ends is hidden but takes no health, because
        // running_ is tested before receive(). A true result from receive() ends the duel with the
        // target as the loser.
        if (!running_ || !target.hitbox.receive(size, enemy_info_, target.hp)) return;
        // Only a kill counts for the missions, not a time-out.
        if (&target == &enemy_) {
            player::raise_mission(player::Mission::arena_wins_100);
            player::raise_mission(player::Mission::arena_wins_500);
        }
        finish(target);
    });
}

// The enemy stays hidden until gameStart knows the opponent's job. The health bars are filled here
// and not in gameStart.
void allow_pvp::prepare() {
    hero_.bowman.stand(player::hero_job());
    enemy_.bowman.sprite().hide();
    for (const Fighter* fighter : {&hero_, &enemy_}) fighter->hitbox.enery_Bar.fill();
    timer.set_text(std::to_string(duel_seconds));
}

void allow_pvp::gameStart(const EnemyInfo& enemy, const BigInt& my_dra_hp) {
    services::analytics().send_event("pvp_scene", "gameStart() call");
    // Stored before the bouts start, because the shooters' chances and the enemy's firing interval
    // are worked out from it.
    enemy_info_ = enemy;
    enemy_.hp = enemy.hp;
    hero_.hp = my_dra_hp;
    enemy_.bowman.stand(enemy.job);
    enemy_.bowman.sprite().show();
    // Must be set before startTimer, whose loop would otherwise end at once.
    running_ = true;
    for (const Fighter* fighter : {&hero_, &enemy_}) fighter->shooter.start_bout();
    // A countdown left over from an earlier duel could otherwise run on and end the new one too
    // early.
    timer_.stop();
    timer_ = startTimer();
}

engine::Routine allow_pvp::startTimer() {
    for (int TimerCnt = duel_seconds; TimerCnt > 0 && running_; --TimerCnt) {
        timer.set_text(std::to_string(TimerCnt));
        co_await engine::seconds(1);
    }
    // When the time runs out with both alive, the enemy counts as the loser and the player wins.
    // After a deadly hit running_ is already false, so the loop stops at its next tick and finish
    // is not called again.
    if (running_) finish(enemy_);
    timer.set_text(std::to_string(duel_seconds));
}

void allow_pvp::finish(Fighter& loser) {
    // Cleared first, so that arrows still in flight and the countdown cannot end the duel a second
    // time.
    running_ = false;
    for (const Fighter* fighter : {&hero_, &enemy_}) fighter->shooter.stopAllow();
    core::SoundManager::PlaySound("effect_sound_pvpDie2");
    loser.bowman.die();
    // Sent last, when the shooters have stopped and the loser has fallen. The value is true if the
    // player won.
    ended(&loser == &enemy_);
}

}  // namespace arena
