/*
 * Carries each call on a handle over to the node behind it, if that still lives. Every method
 * starts from node(), which is the one test for a live object. Plain values go through read and
 * write by channel, and gradual changes go to the animator of the node's scene.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/detail/node.h"
#include "engine/scene.h"

namespace engine {
namespace {

using detail::Channel;

// A gone object gives zeros on every channel, so its scale and alpha read 0 and not 1.
Vec2 read(const Object& object, Channel channel) {
    const detail::Node* node = object.node();
    return node ? node->get(channel) : Vec2{};
}

void write(const Object& object, Channel channel, Vec2 value) {
    if (detail::Node* node = object.node()) node->set(channel, value);
}

// For the two shake channels `to` is the strength of the shake and not a value to arrive at.
void animate(const Object& object, Channel channel, Vec2 to, Tween tween) {
    if (detail::Node* node = object.node()) node->scene.animator().begin(*node, channel, to, std::move(tween));
}

}  // namespace

// Scenes let go of nodes only between handlers, so the plain pointer is safe for the length of a call.
detail::Node* Object::node() const {
    const auto node = node_.lock();
    // A node that is marked destroyed may still be held for a while, but handles already treat it
    // as gone.
    return node && !node->destroyed ? node.get() : nullptr;
}

Object::operator bool() const {
    return node() != nullptr;
}

bool Object::visible() const {
    const detail::Node* target = node();
    return target && target->visible();
}

void Object::set_visible(bool visible) const {
    if (detail::Node* target = node()) target->set_visible(visible);
}

Vec2 Object::position() const {
    return read(*this, Channel::position);
}

void Object::set_position(Vec2 position) const {
    // Position alone goes through place, where the other setters write their channel directly.
    if (detail::Node* target = node()) target->place(position);
}

Vec2 Object::scale() const {
    return read(*this, Channel::scale);
}

void Object::set_scale(Vec2 scale) const {
    write(*this, Channel::scale, scale);
}

float Object::rotation() const {
    // Rotation and alpha are single numbers and travel in x.
    return read(*this, Channel::rotation).x;
}

void Object::set_rotation(float degrees) const {
    write(*this, Channel::rotation, {degrees});
}

float Object::alpha() const {
    return read(*this, Channel::alpha).x;
}

void Object::set_alpha(float alpha) const {
    // An alpha of 1.5 is stored as 1, and one of -0.2 as 0.
    write(*this, Channel::alpha, {std::clamp(alpha, 0.0f, 1.0f)});
}

void Object::move_to(Vec2 position, Tween tween) const {
    animate(*this, Channel::position, position, std::move(tween));
}

void Object::scale_to(Vec2 scale, Tween tween) const {
    animate(*this, Channel::scale, scale, std::move(tween));
}

void Object::rotate_to(float degrees, Tween tween) const {
    animate(*this, Channel::rotation, {degrees}, std::move(tween));
}

void Object::fade_to(float alpha, Tween tween) const {
    animate(*this, Channel::alpha, {alpha}, std::move(tween));
}

void Object::shake(Vec2 amount, Tween tween) const {
    animate(*this, Channel::shake, amount, std::move(tween));
}

void Object::shake_rotation(float degrees, Tween tween) const {
    animate(*this, Channel::shake_rotation, {degrees}, std::move(tween));
}

void Object::stop_tweens() const {
    // Position, scale, rotation and alpha stay where the tweens had brought them.
    if (detail::Node* target = node()) target->motions = {};
    // A shake is an offset that only its tween brings back to zero, so once that is stopped the
    // object would stay displaced.
    write(*this, Channel::shake, {});
    write(*this, Channel::shake_rotation, {});
}

void Object::destroy() const {
    if (detail::Node* target = node()) target->destroy();
}

void Object::destroy_after(float seconds) const {
    // The animator of the node's own scene keeps the time, so the handle itself may be dropped
    // meanwhile.
    if (detail::Node* target = node()) target->scene.animator().destroy_later(*target, seconds);
}

}  // namespace engine
