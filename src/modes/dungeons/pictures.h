#pragma once

#include <string>

// The goods of the element dungeons (1 fire, 2 earth, 3 water), for the windows outside them.
namespace dungeons {

std::string ticket_image(int dungeon);
std::string stone_image(int dungeon);
std::string piece_image(int dungeon);

}  // namespace dungeons
