#pragma once

#include <functional>
#include <memory>

#include "engine/geometry.h"

namespace engine {

class Scene;

namespace detail {
class Node;
}

enum class Ease { out_expo, linear, out_bounce, out_back, in_out_sine };

// How a change is spread over time.
struct Tween {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::out_expo;
    std::function<void()> done;
};

// A weak handle on something in a scene: a Widget or a Sprite. Once that is gone, or if there never was one,
// the handle is false, changing it does nothing and reading it gives zeros.
class Object {
public:
    Object() = default;
    explicit Object(std::weak_ptr<detail::Node> node) : node_(std::move(node)) {}

    explicit operator bool() const;
    bool operator==(const Object& other) const { return node() == other.node(); }

    // True while it and all its parents are shown.
    bool visible() const;
    void set_visible(bool visible) const;
    void show() const { set_visible(true); }
    void hide() const { set_visible(false); }

    // Of its centre, from its parent's centre: canvas units for a widget, world units for a sprite.
    Vec2 position() const;
    // A jump: it touches nothing on the way. A running move goes on; see stop_tweens.
    void set_position(Vec2 position) const;
    Vec2 scale() const;
    // A negative x mirrors a sprite. A widget scales evenly, by x.
    void set_scale(Vec2 scale) const;
    void set_scale(float scale) const { set_scale({scale, scale}); }
    // Degrees, anticlockwise.
    float rotation() const;
    void set_rotation(float degrees) const;
    float alpha() const;
    void set_alpha(float alpha) const;

    // A new tween replaces the running one of its kind and no other. Tweens stand still while the object is hidden.
    void move_to(Vec2 position, Tween tween) const;
    void scale_to(Vec2 scale, Tween tween) const;
    void rotate_to(float degrees, Tween tween) const;
    void fade_to(float alpha, Tween tween) const;
    // Shakes are offsets on top of the position and the rotation, and die away to nothing.
    void shake(Vec2 amount, Tween tween) const;
    void shake_rotation(float degrees, Tween tween) const;
    void stop_tweens() const;

    // With its children and its controllers.
    void destroy() const;
    void destroy_after(float seconds) const;

    // For the engine's own use.
    detail::Node* node() const;

private:
    std::weak_ptr<detail::Node> node_;
};

}  // namespace engine
