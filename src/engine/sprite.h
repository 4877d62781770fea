#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

// What a sprite is made from. With neither picture nor text it is a group, or a bare trigger.
struct SpriteSpec {
    std::string name;  // for the playtest driver
    std::string image;
    std::vector<std::string> frames;  // in place of one image: a loop that plays by itself
    float frames_per_second = 10;
    float height = 0;  // in canvas pixels; 0: as high as the picture is by itself
    Vec2 offset;       // of the picture from the sprite's position, in world units

    std::string text;  // outlined, with tags; it is kept on the screen
    float text_size = 28;
    Color color;  // of the text, or a tint of the picture
    Color outline = rgb(0x2b2140);
    float outline_width = 0;  // in canvas pixels; 0: in proportion to the letters

    Vec2 at;
    Vec2 scale{1, 1};
    float rotation = 0;
    int layer = 0;  // higher is in front; within a layer, newer is in front
    bool visible = true;

    std::string tag;    // triggers notice only tagged sprites
    Vec2 box;           // the size of its body, in world units, whatever its scale and rotation
    float gravity = 0;  // downward acceleration while it is visible
};

// A handle on something in the world, which lies behind all widgets.
class Sprite : public Object {
public:
    using Object::Object;

    // A new sprite that moves, scales and hides with this one.
    Sprite add(SpriteSpec spec) const;

    Vec2 world_position() const;
    std::string image() const;
    void set_image(std::string_view image) const;
    std::string text() const;
    void set_text(std::string_view text) const;
    void set_color(Color color) const;
    void set_outline(Color color, float width = 0) const;

    std::string tag() const;
    Vec2 velocity() const;
    void set_velocity(Vec2 velocity) const;
    // Makes its box a trigger. The handler runs once each time the box of a sprite with one of the tags enters,
    // also when it passes right through within a step. Hiding either of the two ends their contact.
    void on_contact(std::vector<std::string> tags, std::function<void(Sprite)> handler) const;
};

}  // namespace engine
