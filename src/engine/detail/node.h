#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object.h"

namespace engine::detail {

// The things that a tween can change. Numbers are kept in x.
enum class Channel { position, scale, rotation, alpha, shake, shake_rotation };
inline constexpr int channel_count = 6;

struct Motion {
    Tween tween;
    Vec2 to;
    std::optional<Vec2> from;  // taken when the delay is over
    int steps = 0;
};

// What an Object handle points at: the part that widgets and sprites share.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(Scene& scene) : scene(scene) {}
    virtual ~Node() = default;

    virtual bool visible() const = 0;
    virtual void set_visible(bool visible) = 0;
    virtual Vec2 get(Channel channel) const = 0;
    virtual void set(Channel channel, Vec2 value) = 0;
    // A change of position that is no movement.
    virtual void place(Vec2 position) { set(Channel::position, position); }
    virtual void destroy() = 0;

    Scene& scene;
    bool destroyed = false;

    // The Animator's share.
    std::array<std::optional<Motion>, channel_count> motions;
    std::optional<double> destroy_at;
    bool animated = false;
};

// Runs the tweens and the timed destructions of one scene.
class Animator {
public:
    void begin(Node& node, Channel channel, Vec2 to, Tween tween);
    void destroy_later(Node& node, float seconds);
    void step();
    int live_tweens() const;

private:
    void enlist(Node& node);

    std::vector<std::shared_ptr<Node>> nodes_;
};

}  // namespace engine::detail
