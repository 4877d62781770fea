/*
 * Shows one fighter's standing and dragons on his card by renaming, recolouring and hiding a fixed
 * set of widgets. The widget names are built from the side and from the degree or the dragon's
 * kind or count. Each show method overwrites what its last call left, so the two can be called in
 * either order and again for the next opponent.
 */
#include "modes/arena/fighter_card.h"

#include <fmt/core.h>

#include "player/dragons.h"

namespace arena {
namespace {

// By the kind of an egg, and by the step of a figure.
constexpr std::array dragon_colors = {"6fd06a", "4fb8f0", "a77af0", "ff9a3c", "f0566a", "ff8ad8", "4a4670", "ffd84a"};
// Three degrees to a metal, told apart by their stars.
constexpr std::array metal_colors = {"c98a52", "c4ccdc", "ffc83d", "5ad6b8", "5ab4ff", "b784ff", "ff5a70"};

std::string egg_image(int kind) {
    return fmt::format("arena/egg?color=#{}", dragon_colors.at(kind - 1));
}

}  // namespace

// Degrees run from 1 in groups of three. Degree 5 gives the second metal and two stars, so
// middle=0 and sides=1; degree 6 gives three stars, with both at 1.
std::string degree_mark_image(int degree) {
    const int stars = (degree - 1) % 3 + 1;
    return fmt::format("arena/degree?color=#{}&middle={}&sides={}", metal_colors.at((degree - 1) / 3), stars % 2,
                       stars > 1 ? 1 : 0);
}

FighterCard::FighterCard(const engine::Widget& card, std::string side, engine::Sprite dragon)
    : side_(std::move(side)),
      level_mark(card.child("level_mark")),
      txt_rank_point(card.child(fmt::format("txt_{}_rank_point", side_))),
      first_egg_mark(card.child("first_egg_mark")),
      higher_egg_mark(card.child("higher_egg_mark")),
      higher_egg_count(card.child("higher_egg_count")),
      dragon_(dragon) {
    first_egg_mark.set_image(egg_image(1));
}

void FighterCard::show_standing(int degree, int points) const {
    txt_rank_point.set_text(std::to_string(points));
    const bool known = degree >= 1 && degree <= top_degree;
    level_mark.set_visible(known);
    // Past this point the degree must be in range, because metal_colors.at() throws on an index
    // outside the table. The points are shown even for an unknown degree.
    if (!known) return;
    level_mark.set_name(fmt::format("level_mark_{}[{}]", side_, degree - 1));
    level_mark.set_image(degree_mark_image(degree));
    level_mark.set("degree", degree);
}

void FighterCard::show_dragons(const Dragons& dragons) const {
    const int kind = dragons.highest_kind();
    // A full first dragon gives way to the next.
    const int most = player::dragon_cap(1) - (kind > 0 ? 1 : 0);
    first_egg_mark.set_visible(dragons(1) >= 1 && dragons(1) <= most);
    first_egg_mark.set_name(fmt::format("egg_mark_{}[{}]", side_, dragons(1) - 1));
    first_egg_mark.set("count", dragons(1));

    higher_egg_mark.set_visible(kind > 0);
    if (kind > 0) {
        higher_egg_mark.set_name(fmt::format("egg_mark_{}{}", side_, kind));
        higher_egg_mark.set_image(egg_image(kind));
        higher_egg_count.set_name(fmt::format("egg_mark_{}{}_txt", side_, kind));
        higher_egg_mark.set("count", dragons(kind));
    }

    const int step = dragons.getDraStep();
    dragon_.set_visible(step > 0);
    if (step == 0) return;
    dragon_.set_image(fmt::format("arena/dragon?color=#{}", dragon_colors.at(step - 1)));
    const float size = 0.6f + 0.05f * static_cast<float>(step);
    // Step 1 gives a size of 0.65 and step 8 gives 1. A negative x scale mirrors the dragon, so
    // the one on the right faces the other way.
    dragon_.set_scale({dragon_.position().x < 0 ? size : -size, size});
}

}  // namespace arena
