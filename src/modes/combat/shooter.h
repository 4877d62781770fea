#pragma once

#include <array>
#include <optional>

#include "engine/controller.h"
#include "modes/combat/shots.h"

namespace combat {

// The path of a mode's arrows, in world units. Each flies at a height drawn between the two, fast at first.
struct Flight {
    float start_x;
    float low_y;
    float high_y;
    float end_x;
    float seconds;
    // Where a quadruple shot starts, if it climbs to its height.
    std::optional<float> quadruple_start_y;

    // The same from the other side.
    constexpr Flight mirrored() const { return {-start_x, low_y, high_y, -end_x, seconds, quadruple_start_y}; }
};

inline constexpr Flight stage_flight{-8, -0.75f, -0.2f, 16.5f, 3, -1.2f};
inline constexpr Flight water_flight{-7.6f, -2.1f, -2.05f, 16.5f, 3, {}};
// Of the contest, the towers and the arena.
inline constexpr Flight duel_flight{-8, -1.2f, -0.7f, 15, 4, {}};

// The tags of one side's arrows, by shot size. The two sides of a fight need different ones.
using ArrowTags = std::array<std::string_view, largest_shot>;
inline constexpr ArrowTags hero_tags = {"allow_boss_me", "allow2_boss_me", "allow3_boss_me", "allow4_boss_me"};

// The arrows and the automatic fire of one bowman, in any fighting mode; a duel has two. It has no figure of its own
// and decides nothing about hits. The defaults are the hero's:
//
//   auto& shooter = scene.add<Shooter>(scene.add_sprite({}), Shooter::Settings{.flight = duel_flight});
//   add_hero(shooter, {-8, -1.1f});
//   shooter.aim_at(hitbox, [](engine::Sprite arrow, int size) { ... });
//   shooter.start_bout();
//
// There is only ever one chain of shots: starting one ends the one before.
class Shooter : public engine::Controller {
public:
    struct Settings {
        Flight flight;
        ArrowTags tags = hero_tags;
        std::function<float()> interval = hero_fire_interval;
        std::function<ShotChances()> chances = hero_shot_chances;
        // If given, the chain ends at the first shot that finds this true.
        std::function<bool()> run_over;
        // If given, in place of the hero's arrows. It points right.
        std::string arrow_image;
    };

    // `group` is an empty sprite at the origin, to hold the arrows.
    Shooter(engine::Sprite group, Settings settings);

    // At every shot, for the figure's animation.
    engine::Signal<> fired;

    // Shoots at once and goes on, asking for the interval after every shot: the stages and the water dungeon.
    void autoAllow();
    // Clears the air, and shoots after one interval and then at that same rate: the contest, towers and arena.
    void start_bout();
    void stopAllow();
    // Hides every arrow, in flight or not.
    void allow_hiden() const;

    // `hitbox` is a sprite with a box. The handler gets each arrow of this shooter that enters it, and the shot size.
    // An arrow that the handler does not hide flies on.
    void aim_at(const engine::Sprite& hitbox, std::function<void(engine::Sprite arrow, int size)> handler) const;

private:
    // A slot is launched again when the ring comes back to it, even if its arrow is still flying.
    static constexpr int ring_size = 30;

    void shoot();
    void launch_arrow();

    Settings settings_;
    std::optional<float> bout_interval_;
    std::array<std::vector<engine::Sprite>, largest_shot> obj_clone;
    int index = 0;
};

// Stands the hero there, dressed for his job step, and has him play each shot. Returns his body.
engine::Sprite add_hero(Shooter& shooter, engine::Vec2 place);

}  // namespace combat
