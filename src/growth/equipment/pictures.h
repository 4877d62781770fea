#pragma once

#include <string>

namespace equipment {

// Any of the eight pieces. Tier 0 looks like tier 1, and there is one look beyond the last tier.
std::string piece_image(int piece, int tier);
// The piece as crafted from a dragon.
std::string dragon_piece_image(int piece);

}  // namespace equipment
