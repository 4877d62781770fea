#pragma once

#include "engine/sprite.h"
#include "engine/widget.h"
#include "modes/arena/records.h"

namespace arena {

std::string degree_mark_image(int degree);

// The marks of one side of a duel (FighterCard.qml), and the dragon that flies beside him.
class FighterCard {
public:
    // `side` is "my" or "enemy", as in the names of the card's widgets.
    FighterCard(const engine::Widget& card, std::string side, engine::Sprite dragon);

    void show_standing(int degree, int points) const;
    void show_dragons(const Dragons& dragons) const;

private:
    std::string side_;
    engine::Widget level_mark;
    engine::Widget txt_rank_point;
    engine::Widget first_egg_mark;
    engine::Widget higher_egg_mark;
    engine::Widget higher_egg_count;
    engine::Sprite dragon_;
};

}  // namespace arena
