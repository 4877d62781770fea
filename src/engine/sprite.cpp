/*
 * Carries out the calls on a sprite handle by looking up its node in the world. Reads and changes
 * of the look go through two helpers that take a pointer to a SpriteSpec field. Without a node,
 * reads give an empty value and changes do nothing, so callers may keep a handle longer than its
 * sprite.
 */
#include "engine/sprite.h"

#include "engine/detail/image_cache.h"
#include "engine/detail/world.h"
#include "engine/scene.h"

namespace engine {
namespace {

detail::SpriteNode* node_of(const Sprite& sprite) {
    // Also null when the node is of another kind than a sprite.
    return dynamic_cast<detail::SpriteNode*>(sprite.node());
}

template <class Field>
Field read(const Sprite& sprite, Field SpriteSpec::*field) {
    const detail::SpriteNode* node = node_of(sprite);
    return node ? node->spec.*field : Field{};
}

template <class Field, class Value>
void restyle(const Sprite& sprite, Field SpriteSpec::*field, const Value& value) {
    detail::SpriteNode* node = node_of(sprite);
    // An equal value stops here, so setting the same text every step causes no redrawing.
    if (!node || node->spec.*field == value) return;
    node->spec.*field = value;
    node->look_changed();
}

}  // namespace

Sprite Sprite::add(SpriteSpec spec) const {
    detail::SpriteNode* parent = node_of(*this);
    // The new sprite goes into its parent's world, so no scene has to be passed.
    return parent ? parent->scene.world().add(std::move(spec), parent) : Sprite();
}

Vec2 Sprite::world_position() const {
    const detail::SpriteNode* node = node_of(*this);
    return node ? node->world_position() : Vec2{};
}

std::string Sprite::image() const {
    return read(*this, &SpriteSpec::image);
}

void Sprite::set_image(std::string_view image) const {
    detail::check_image(image);
    // Frames take the place of a single image, so they must go for the new one to show.
    restyle(*this, &SpriteSpec::frames, std::vector<std::string>());
    restyle(*this, &SpriteSpec::image, image);
}

std::string Sprite::text() const {
    return read(*this, &SpriteSpec::text);
}

void Sprite::set_text(std::string_view text) const {
    restyle(*this, &SpriteSpec::text, text);
}

void Sprite::set_color(Color color) const {
    restyle(*this, &SpriteSpec::color, color);
}

void Sprite::set_outline(Color color, float width) const {
    // A call without a width passes 0, which also undoes an earlier fixed width.
    restyle(*this, &SpriteSpec::outline_width, width);
    restyle(*this, &SpriteSpec::outline, color);
}

std::string Sprite::tag() const {
    return read(*this, &SpriteSpec::tag);
}

Vec2 Sprite::velocity() const {
    const detail::SpriteNode* node = node_of(*this);
    return node ? node->velocity : Vec2{};
}

void Sprite::set_velocity(Vec2 velocity) const {
    // Velocity belongs to the node, not to the spec, so no change of look is announced.
    if (detail::SpriteNode* node = node_of(*this)) node->velocity = velocity;
}

void Sprite::on_contact(std::vector<std::string> tags, std::function<void(Sprite)> handler) const {
    using Trigger = detail::SpriteNode::Trigger;
    if (auto* node = node_of(*this))
        node->triggers.push_back(std::make_shared<Trigger>(Trigger{std::move(tags), std::move(handler), {}}));
}

}  // namespace engine
