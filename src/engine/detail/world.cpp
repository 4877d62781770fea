/*
 * Moves the sprites of a scene and calls the triggers that tagged sprites run into. A step first
 * applies gravity and velocity, then tests each trigger against the paths covered since the last
 * step, and finally clears those paths. Destroyed sprites stay in the list, hidden and marked,
 * until sweep, so that indices and raw pointers hold while handlers run. Visible changes set a
 * flag that take_changed reads and resets.
 */
#include "engine/detail/world.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/clock.h"
#include "engine/detail/image_cache.h"
#include "engine/scene.h"

namespace engine::detail {
namespace {

bool within(Vec2 point, Vec2 reach) {
    return std::abs(point.x) <= reach.x && std::abs(point.y) <= reach.y;
}

// Whether the line from `from` to `to` meets the box that reaches so far from the origin.
bool crosses(Vec2 from, Vec2 to, Vec2 reach) {
    // These bound the stretch of the line, as fractions of its length, that is inside on both
    // axes. From (-4, 0) to (4, 0) with a reach of (1, 1), x gives 3/8 to 5/8 and y does not
    // travel, so the line crosses although both ends lie outside.
    float enter = 0;
    float leave = 1;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float travel = to.*axis - from.*axis;
        if (travel == 0) {
            if (std::abs(from.*axis) > reach.*axis) return false;
            continue;
        }
        const float near = (-(reach.*axis) - from.*axis) / travel;
        const float far = (reach.*axis - from.*axis) / travel;
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
    }
    return enter <= leave;
}

}  // namespace

SpriteNode::SpriteNode(Scene& scene, SpriteSpec made_from, SpriteNode* parent)
    : Node(scene), spec(std::move(made_from)), parent(parent), born(Clock::current().steps()) {
    check_image(spec.image);
    for (const std::string& image : spec.frames) check_image(image);
    if (parent) parent->children.push_back(this);
}

// Showing ends the contacts as well as hiding, so a body that reappears inside a trigger enters it
// anew.
void SpriteNode::set_visible(bool visible) {
    if (std::exchange(spec.visible, visible) == visible) return;
    end_contacts();
    scene.world().changed();
    scene.visibility_changed();
}

Vec2 SpriteNode::get(Channel channel) const {
    switch (channel) {
        case Channel::position: return spec.at;
        case Channel::scale: return spec.scale;
        case Channel::rotation: return {spec.rotation};
        case Channel::alpha: return {alpha};
        case Channel::shake: return shake;
        case Channel::shake_rotation: return {shake_rotation};
    }
    return {};
}

void SpriteNode::set(Channel channel, Vec2 value) {
    if (get(channel) == value) return;
    // Only the first move of a step records the start, so several moves count as one straight
    // path. It has to be read before the position changes.
    if (channel == Channel::position && !swept_from) swept_from = world_position();
    switch (channel) {
        case Channel::position: spec.at = value; break;
        case Channel::scale: spec.scale = value; break;
        case Channel::rotation: spec.rotation = value.x; break;
        case Channel::alpha: alpha = value.x; break;
        case Channel::shake: shake = value; break;
        case Channel::shake_rotation: shake_rotation = value.x; break;
    }
    if (visible()) scene.world().changed();
}

// A jump touches nothing on its way, so the path that set has just recorded is dropped.
void SpriteNode::place(Vec2 position) {
    set(Channel::position, position);
    swept_from.reset();
}

void SpriteNode::destroy() {
    // Walks a copy, since each child removes itself from the list.
    for (SpriteNode* child : std::vector(children)) child->destroy();
    if (parent) std::erase(parent->children, this);
    parent = nullptr;
    spec.visible = false;
    destroyed = true;
    scene.world().changed();
    scene.visibility_changed();
}

// Applies scale, rotation and position of each ancestor in turn, from the inside out. A child at
// (1, 0) under a parent at (5, 0) with scale 2 and rotation 90 is at (5, 2). Shake is left out, so
// it does not affect contacts.
Vec2 SpriteNode::world_position() const {
    Vec2 at = spec.at;
    for (const SpriteNode* above = parent; above; above = above->parent) {
        const float angle = above->spec.rotation * std::numbers::pi_v<float> / 180;
        at = {at.x * above->spec.scale.x, at.y * above->spec.scale.y};
        if (angle != 0) {
            at = {at.x * std::cos(angle) - at.y * std::sin(angle), at.x * std::sin(angle) + at.y * std::cos(angle)};
        }
        at = at + above->spec.at;
    }
    return at;
}

// The frames repeat: at 4 a second, a sprite with 5 frames that is 1.5 seconds old shows frame 6 %
// 5 = 1.
std::size_t SpriteNode::frame() const {
    if (spec.frames.empty()) return 0;
    const auto age = static_cast<double>(Clock::current().steps() - born) / steps_per_second;
    return static_cast<std::size_t>(age * spec.frames_per_second) % spec.frames.size();
}

void SpriteNode::look_changed() {
    rasters.clear();
    if (visible()) scene.world().changed();
}

// The new number voids the contacts that other triggers hold with this sprite; its own triggers
// are cleared directly. Children follow, as their visibility depends on it.
void SpriteNode::end_contacts() {
    ++showing;
    swept_from.reset();
    for (const auto& trigger : triggers) trigger->inside.clear();
    for (SpriteNode* child : children) child->end_contacts();
}

Sprite World::add(SpriteSpec spec, SpriteNode* parent) {
    changed_ = true;
    return Sprite(sprites_.emplace_back(std::make_shared<SpriteNode>(scene_, std::move(spec), parent)));
}

// A visible sprite wins over hidden ones. Among visible ones it is the oldest, and if all are
// hidden, the newest.
Sprite World::find(std::string_view name) const {
    Sprite found;
    for (const auto& sprite : sprites_) {
        if (!sprite->destroyed && sprite->spec.name == name && !found.visible()) found = Sprite(sprite);
    }
    return found;
}

void World::step() {
    for (const auto& sprite : sprites_) {
        if ((sprite->spec.gravity == 0 && sprite->velocity == Vec2{}) || !sprite->visible()) continue;
        sprite->velocity.y -= sprite->spec.gravity * step_seconds;
        sprite->set(Channel::position, sprite->spec.at + sprite->velocity * step_seconds);
    }
    // Handlers may add sprites, which can move the list, hence the indices. The triggers of
    // sprites added now wait for the next step.
    for (std::size_t i = 0, count = sprites_.size(); i < count; ++i) {
        SpriteNode& owner = *sprites_[i];
        for (std::size_t t = 0; t < owner.triggers.size(); ++t) find_contacts(owner, *owner.triggers[t]);
    }
    for (const auto& sprite : sprites_) sprite->swept_from.reset();
}

void World::find_contacts(SpriteNode& owner, SpriteNode::Trigger& trigger) {
    if (!owner.visible()) return;
    const Vec2 centre = owner.world_position();
    const std::vector<SpriteNode::Contact> before = std::exchange(trigger.inside, {});
    std::vector<Sprite> entered;
    for (const auto& body : sprites_) {
        if (body->spec.tag.empty() || !body->visible() || std::ranges::count(trigger.tags, body->spec.tag) == 0)
            continue;
        // Two boxes meet when their centres are no further apart than half the sum of their sizes:
        // widths 2 and 4 reach 3. The body can then be tested as a point.
        const Vec2 reach = (owner.spec.box + body->spec.box) * 0.5f;
        const Vec2 now = body->world_position();
        // Subtracting the owner's path from the body's leaves one relative line, so a fast body
        // cannot skip a trigger between two steps.
        if (!crosses(body->swept_from.value_or(now) - owner.swept_from.value_or(centre), now - centre, reach)) continue;

        const bool was_inside = std::ranges::any_of(before, [&](const SpriteNode::Contact& contact) {
            return contact.showing == body->showing && contact.body.lock() == body;
        });
        if (!was_inside) entered.emplace_back(body);
        // A body that flew right through is reported but not remembered, so its next pass counts
        // as a new entry.
        if (within(now - centre, reach)) trigger.inside.push_back({body, body->showing});
    }
    // Handlers run after the loop because they may change the list of sprites. An earlier one may
    // also have hidden either side, so both are checked again.
    for (const Sprite& body : entered) {
        if (owner.visible() && body.visible()) scene_.handle([&] { trigger.handler(body); });
    }
}

void World::sweep() {
    std::erase_if(sprites_, [](const auto& sprite) { return sprite->destroyed; });
}

bool World::take_changed() {
    // A visible sprite with frames counts as a change at every call, even while the same frame is
    // due.
    const auto plays = [](const auto& sprite) { return !sprite->spec.frames.empty() && sprite->visible(); };
    return std::exchange(changed_, false) || std::ranges::any_of(sprites_, plays);
}

}  // namespace engine::detail
