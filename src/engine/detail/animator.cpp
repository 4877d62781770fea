/*
 * Moves the channels of nodes along eased tweens, one clock step at a time. begin() fills the
 * node's slot for a channel and destroy_later() sets a due step; both enlist the node in a list
 * that keeps it alive. step() destroys what is due, advances the motions of visible nodes and
 * hands finished tweens' `done` to the scene, then drops the nodes with nothing left to wait for.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/clock.h"
#include "engine/detail/node.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace engine::detail {
namespace {

float bounce_out(float p) {
    constexpr float steepness = 7.5625f;
    const auto hop = [p](float centre, float floor) { return steepness * (p - centre) * (p - centre) + floor; };
    if (p < 1 / 2.75f) return hop(0, 0);
    if (p < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
    if (p < 2.5f / 2.75f) return hop(2.25f / 2.75f, 0.9375f);
    return hop(2.625f / 2.75f, 0.984375f);
}

float eased(Ease ease, float p) {
    switch (ease) {
        case Ease::out_expo: return 1 - std::exp2(-10 * p);
        case Ease::out_bounce: return bounce_out(p);
        case Ease::out_back: return 1 + (p - 1) * (p - 1) * (2.70158f * (p - 1) + 1.70158f);
        case Ease::in_out_sine: return (1 - std::cos(std::numbers::pi_v<float> * p)) / 2;
        case Ease::linear: break;
    }
    return p;
}

// Returns true when the motion has ended.
bool advance(Node& node, Channel channel, Motion& motion) {
    // With a delay of 3 steps the first three calls return false, and the fourth moves the node
    // with elapsed = 1.
    const double elapsed = ++motion.steps - to_steps(motion.tween.delay);
    if (elapsed <= 0) return false;
    const double duration = to_steps(motion.tween.time);
    const float p = elapsed >= duration ? 1 : static_cast<float>(elapsed / duration);

    if (channel == Channel::shake || channel == Channel::shake_rotation) {
        const Vec2 reach = motion.to * (1 - p);
        node.set(channel, {random_float(-reach.x, reach.x), random_float(-reach.y, reach.y)});
    } else {
        // Read at the first moving step, not in begin(), so a delayed tween starts from wherever
        // the node is by then.
        if (!motion.from) motion.from = node.get(channel);
        // The end is set exactly, as a curve may miss it: out_expo gives only about 0.999 at p =
        // 1.
        node.set(channel, p == 1 ? motion.to : *motion.from + (motion.to - *motion.from) * eased(motion.tween.ease, p));
    }
    return p == 1;
}

int motion_count(const Node& node) {
    return static_cast<int>(std::ranges::count_if(node.motions, [](const auto& motion) { return motion.has_value(); }));
}

}  // namespace

void Animator::begin(Node& node, Channel channel, Vec2 to, Tween tween) {
    node.motions[static_cast<int>(channel)] = Motion{std::move(tween), to};
    enlist(node);
}

void Animator::destroy_later(Node& node, float seconds) {
    const double due = static_cast<double>(Clock::current().steps()) + to_steps(seconds);
    node.destroy_at = std::min(due, node.destroy_at.value_or(due));
    enlist(node);
}

void Animator::step() {
    const auto now = static_cast<double>(Clock::current().steps());
    // By index: a completion handler may begin more tweens, which wait for the next step.
    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
        Node& node = *nodes_[i];
        if (!node.destroyed && node.destroy_at && *node.destroy_at <= now) node.destroy();
        // A hidden node's motions pause, for their steps are not counted, but its destruction
        // above still falls due.
        if (node.destroyed || !node.visible()) continue;
        for (int channel = 0; channel < channel_count && !node.destroyed; ++channel) {
            auto& motion = node.motions[channel];
            if (!motion || !advance(node, static_cast<Channel>(channel), *motion)) continue;
            const auto done = std::move(motion->tween.done);
            // Emptied before the handler runs, so that a tween it begins on this same channel is
            // not wiped.
            motion.reset();
            if (done) node.scene.handle(done);
        }
    }
    // Clearing `animated` here lets enlist() add the node again later.
    std::erase_if(nodes_, [](const auto& node) {
        node->animated = !node->destroyed && (node->destroy_at || motion_count(*node) > 0);
        return !node->animated;
    });
}

int Animator::live_tweens() const {
    int count = 0;
    for (const auto& node : nodes_) count += motion_count(*node);
    return count;
}

void Animator::enlist(Node& node) {
    if (!std::exchange(node.animated, true)) nodes_.push_back(node.shared_from_this());
}

}  // namespace engine::detail
