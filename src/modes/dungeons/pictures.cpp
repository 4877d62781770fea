/*
 * Names a shared picture for each kind of goods and adds the dungeon's tint as a color parameter.
 */
#include "modes/dungeons/pictures.h"

#include <fmt/core.h>

#include <array>

namespace dungeons {
namespace {

// The tints of the dungeons' own layouts.
constexpr std::array tints = {"#ff7a3c", "#a8d65c", "#4fc3ff"};

// Dungeon 2 turns elements/stone into elements/stone?color=#a8d65c; a number outside 1 to 3 makes
// at throw.
std::string tinted(const char* image, int dungeon) {
    return fmt::format("{}?color={}", image, tints.at(dungeon - 1));
}

}  // namespace

std::string ticket_image(int dungeon) {
    return tinted("equipment/ticket", dungeon);
}

std::string stone_image(int dungeon) {
    return tinted("elements/stone", dungeon);
}

std::string piece_image(int dungeon) {
    return tinted("elements/piece", dungeon);
}

}  // namespace dungeons
