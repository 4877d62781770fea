/*
 * Keeps up a bowman's fire as a chain of delayed calls: each shot launches an arrow and books the
 * next one under a single name. Both ways to start cancel that name first, which is what keeps the
 * chain single. The arrows are made once, a ring for each shot size with a tag of its own, and
 * aim_at reads the size back from the tag. add_hero connects a figure to the fired signal.
 */
#include "modes/combat/shooter.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/sound_manager.h"
#include "core/sprite_ani.h"
#include "engine/images.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "modes/combat/layers.h"

namespace combat {
namespace {

constexpr std::string_view next_shot = "autoAllow";

// A bundle of as many arrows as the shot counts for, in the colour of its damage text.
std::string spr_allow(int size) {
    return engine::define_image(fmt::format("spr_allow/{}", size), [size] {
        constexpr std::array<const char*, largest_shot> colors = {"e5484d", "ffd83d", "3fa4ea", "b784ff"};
        const char* color = colors.at(size - 1);
        engine::Collage bundle{{220, 80}};
        if (size > 1) bundle.pieces.push_back({fmt::format("fx/trail?color=#{}", color), {-20, 0}, 34});
        for (int arrow = 0; arrow < size; ++arrow) {
            // Spreads the arrows evenly about the middle and sets the outer ones back. For size 3,
            // y is -14, 0 and 14, and x is 38, 52 and 38.
            const float y = 14 * (static_cast<float>(arrow) - static_cast<float>(size - 1) / 2);
            bundle.pieces.push_back({fmt::format("arrow?feather=#{}", color), {52 - std::abs(y), y}});
        }
        return bundle;
    });
}

}  // namespace

Shooter::Shooter(engine::Sprite group, Settings settings) : Controller(group), settings_(std::move(settings)) {
    // Mirrors the arrows of a flight that runs to the left, so the images can point right for both
    // sides.
    const float heading = settings_.flight.end_x < settings_.flight.start_x ? -1 : 1;
    for (int size = 1; size <= largest_shot; ++size) {
        const engine::SpriteSpec arrow{.image = spr_allow(size),
                                       .offset = {-1.2f, 0},
                                       .scale = {heading, 1},
                                       .layer = layer::flying_arrows,
                                       .visible = false,
                                       .tag = std::string(settings_.tags[size - 1]),
                                       .box = {0.2f, 0.1f}};
        for (int slot = 0; slot < ring_size; ++slot) obj_clone[size - 1].push_back(group.add(arrow));
    }
}

void Shooter::autoAllow() {
    stopAllow();
    // Forgets the rate of an earlier bout; shoot would otherwise keep to it and not ask the
    // settings again.
    bout_interval_.reset();
    shoot();
}

void Shooter::start_bout() {
    stopAllow();
    allow_hiden();
    bout_interval_ = settings_.interval();
    after(next_shot, *bout_interval_, [this] { shoot(); });
}

// Ends only the chain. Arrows in the air fly on and can still hit.
void Shooter::stopAllow() {
    cancel(next_shot);
}

void Shooter::allow_hiden() const {
    for (const auto& pool : obj_clone) {
        for (const engine::Sprite& arrow : pool) arrow.hide();
    }
}

void Shooter::aim_at(const engine::Sprite& hitbox, std::function<void(engine::Sprite, int)> handler) const {
    const std::vector<std::string> tags(settings_.tags.begin(), settings_.tags.end());
    // The handler's size is the tag's place plus one: "allow3_boss_me" is at 2 and gives 3. The
    // tags are copied in, so the callback does not refer to the shooter.
    hitbox.on_contact(tags, [tags, handler = std::move(handler)](const engine::Sprite& arrow) {
        handler(arrow, static_cast<int>(std::ranges::find(tags, arrow.tag()) - tags.begin()) + 1);
    });
}

void Shooter::shoot() {
    // Nothing is booked after this return, so the chain stays ended until it is started again.
    if (settings_.run_over && settings_.run_over()) return;
    core::SoundManager::PlaySound("effect_sound_allow");
    launch_arrow();
    // Booked before fired goes out, so a listener that calls stopAllow does cancel it.
    after(next_shot, bout_interval_ ? *bout_interval_ : settings_.interval(), [this] { shoot(); });
    fired();
}

void Shooter::launch_arrow() {
    const Flight& flight = settings_.flight;
    const float y = engine::random_float(flight.low_y, flight.high_y);
    const int size = roll_shot_size(settings_.chances());
    const engine::Sprite& arrow = obj_clone[size - 1][index];
    // One index serves all sizes, so a slot comes round after 30 shots of whatever size. With a
    // flight of 3 s, that is before the arrow arrives if the interval is under 0.1 s.
    index = (index + 1) % ring_size;

    // Whoever it last hit may have changed its look.
    arrow.set_image(settings_.arrow_image.empty() ? spr_allow(size) : settings_.arrow_image);
    // Only the start differs for a quadruple shot. In stage_flight it climbs from -1.2 to a y
    // between -0.75 and -0.2.
    arrow.set_position({flight.start_x, size == largest_shot ? flight.quadruple_start_y.value_or(y) : y});
    arrow.show();
    arrow.move_to({flight.end_x, y}, {.time = flight.seconds});
}

engine::Sprite add_hero(Shooter& shooter, engine::Vec2 place) {
    engine::Sprite body = shooter.scene().add_sprite({.name = "hero", .at = place});
    auto& animator = shooter.scene().add<core::SpriteAni_quorvel>(body);
    // Bound to the animator's lifetime, because the callback holds a reference to it.
    shooter.fired.connect(animator.lifetime(), [&animator] { animator.callAni(); });
    return body;
}

}  // namespace combat
