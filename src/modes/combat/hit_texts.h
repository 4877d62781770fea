#pragma once

#include <array>

#include "engine/clock.h"
#include "engine/controller.h"
#include "modes/combat/hit.h"

// The damage texts that float over whoever was hit.
namespace combat {

struct HitText {
    std::string text;
    engine::Color color;
};

// Over a monster, in the stages and the water dungeon. `amount` is the damage as the mode writes it.
HitText monster_hit_text(const Hit& hit, std::string_view amount);
// Over a bowman, in the towers and the arena.
HitText duel_hit_text(const Hit& hit, std::string_view amount);

// The texts of one kind over one figure, at the pace of the eye: once one has shown, the next may follow 0.3 s later,
// and the hits in between show nothing. Every hit still counts and sounds; a storm of them stays readable.
class TextPace {
public:
    // Whether a hit may show now. If so, the wait begins again.
    bool may_show();
    // A duel's text: it drifts between two points of the world and is gone after half a second, or as soon as the
    // next one of this pace takes its place. `character_size` is 0.3 to 0.45.
    void drift(engine::Scene& scene, const HitText& text, float character_size, engine::Vec2 from, engine::Vec2 to);

private:
    engine::Stopwatch since_shown_;
    engine::Sprite last_;
};

// A monster's texts: each pops up within an area, lingers and rises. They come from a ring, so a storm of hits
// makes nothing new.
class FloatingTexts : public engine::Controller {
public:
    // In canvas units.
    struct Area {
        engine::Vec2 low;
        engine::Vec2 high;
        float rise_to_y;
    };

    // `group` is an empty sprite at the origin.
    FloatingTexts(engine::Sprite group, Area area);

    void show(const HitText& text);

private:
    struct Slot {
        engine::Sprite label;
        engine::Routine life;
    };

    engine::Routine desText(engine::Sprite label);

    Area area_;
    std::array<Slot, 41> TargetText;
    std::size_t int_tar_text_index = 0;
};

}  // namespace combat
