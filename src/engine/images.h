#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

// Pictures are known by name, and each is rasterised once for each size at which it is drawn.
//
//   "target/board"             the file assets/art/target/board.svg
//   "emoji/coin", "icon/bow"   an icon that one of the lists in assets/icons names
//   "icon/bow?color=#ffb52e"   the same with its blanks filled: an SVG may hold {color} or {color:#default}
//
// Any other name is one that a function below has defined.
namespace engine {

// A picture made of other pictures, such as a layered figure or one frame of an effect. Sizes are canvas pixels.
struct Collage {
    struct Piece {
        std::string image;
        Vec2 at;             // from the centre
        float height = 0;    // 0: as high as the picture is by itself
        float rotation = 0;  // degrees, anticlockwise
        float alpha = 1;
    };

    Vec2 size;
    std::vector<Piece> pieces;  // back to front
};

// Returns `name`, having called `make` if nothing is defined under it yet.
std::string define_image(std::string name, const std::function<Collage()>& make);
// Defines a picture from a downloaded file; false if it is none, or is unreasonably large.
bool define_image_from_file(const std::string& name, std::string_view bytes);

// Text from a player or the server, made safe to stand inside a text with our own tags.
std::string literal(std::string_view text);

}  // namespace engine
