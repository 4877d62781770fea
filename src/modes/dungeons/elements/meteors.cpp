/*
 * Drops waves of meteors from a fixed pool of hidden sprites. The constructor makes one sprite for
 * each slot of each kind. waves() then waits a random pause and calls createMeteor(), which puts
 * sprites of the row's kind at the top and shows them, and update() hides those that have fallen
 * out of sight. The same kind and slot numbers index both kinds and obj_meteor_step, so the two
 * must keep the same shape.
 */
#include "modes/dungeons/elements/meteors.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "core/sound_manager.h"
#include "engine/random.h"
#include "modes/combat/layers.h"

namespace elements {
namespace {

using engine::random_int;

constexpr std::array small_x = {-9.13f, -7.07f, -5.02f, -2.97f, -0.85f, 1.11f, 3.13f, 5.19f, 7.24f, 9.23f};
constexpr std::array big_x = {-8.1f, -4.0f, 0.1f, 4.2f, 8.2f};
constexpr std::array huge_x = {-6.1f, 0.1f, 6.2f};
constexpr float spawn_y = 10.9f;
constexpr float picture_height = 180;  // of the small meteor, in canvas pixels
constexpr float gone_y = -7.6f;
// Starting velocities: to the right, to the left or straight down. Gravity adds the fall to each.
constexpr std::array<engine::Vec2, 3> directions = {{{1, 0}, {-1, 0}, {0, -1}}};

// The spawn points of a kind (meteor_position_step) and how large it is. The body is narrow enough to leave a gap
// between neighbours, and each lands within the shortest pause, 2 s.
struct Kind {
    std::span<const float> slot_x;
    float scale;
    float body;
};
constexpr std::array<Kind, meteor_tags.size()> kinds = {
    {{small_x, 1, 0.9f}, {big_x, 1.5f, 1.35f}, {huge_x, 2.1f, 1.9f}}};

// Distinct slots out of `slots`, in random order.
std::vector<int> getRandomInt(std::size_t length, std::size_t slots) {
    std::vector<int> drawn;
    // The smaller of the two numbers keeps the loop finite: asked for 8 out of 3 slots, it stops
    // at 3, since a fourth distinct slot could never be drawn.
    while (drawn.size() < std::min(length, slots)) {
        const int slot = random_int(0, static_cast<int>(slots));
        // A slot already drawn is dropped and the loop draws again, so no two meteors of a wave
        // share a sprite.
        if (std::ranges::count(drawn, slot) == 0) drawn.push_back(slot);
    }
    return drawn;
}

}  // namespace

Meteors::Meteors(engine::Sprite group, const Element& element) : Controller(group) {
    const char* image =
        element.is_fire() ? "elements/meteor" : "elements/meteor?tail=#e8c98a&core=#fff3d9&rock=#9a8468&crack=#a8d65c";
    // kind counts from 0 here, while the sprite names and the step given to createMeteor() count
    // from 1.
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        const Kind& shape = kinds[kind];
        for (std::size_t slot = 0; slot < shape.slot_x.size(); ++slot) {
            obj_meteor_step[kind].push_back(group.add({.name = fmt::format("obj_meteor_step{}[{}]", kind + 1, slot),
                                                       .image = image,
                                                       .height = picture_height * shape.scale,
                                                       .offset = {0, 0.85f * shape.scale},
                                                       .layer = combat::layer::stuck_arrows,
                                                       .visible = false,
                                                       .tag = meteor_tags[kind],
                                                       .box = {shape.body, shape.body},
                                                       .gravity = 9.81f}));
        }
    }
}

void Meteors::begin(const Entity_Dungeon1& row) {
    // Ends the waves of the previous round first, or two loops would throw meteors at once.
    stop_routines();
    waves(row);
}

void Meteors::destroyMeteor() {
    stop_routines();
    for (const auto& pool : obj_meteor_step) {
        for (const engine::Sprite& meteor : pool) meteor.hide();
    }
}

void Meteors::update() {
    for (const auto& pool : obj_meteor_step) {
        for (const engine::Sprite& meteor : pool) {
            if (meteor.position().y < gone_y) meteor.hide();
        }
    }
}

// The row is taken by value because the routine lives on after begin() has returned, when a
// reference might no longer hold the same row.
engine::Routine Meteors::waves(Entity_Dungeon1 row) {
    while (true) {
        // The pause comes first, so a round opens without meteors. A period of 2 to 4 asks for
        // random_int(2, 5) and waits 2, 3 or 4 seconds.
        co_await engine::seconds(random_int(row.period_min, row.period_max + 1));
        createMeteor(row.meteor_step, row.meteor_count);
    }
}

void Meteors::createMeteor(int step, int count) {
    // A row with kind 0 or no meteors throws nothing. The test also keeps step - 1 inside the
    // arrays and a negative count from turning into a huge unsigned length.
    if (step < 1 || step > std::ssize(kinds) || count < 1) return;
    const Kind& kind = kinds[step - 1];
    for (const int slot : getRandomInt(count, kind.slot_x.size())) {
        const engine::Sprite& meteor = obj_meteor_step[step - 1][slot];
        // The sprite is used again from its last fall, so its position and velocity are both set
        // anew before it is shown.
        meteor.set_position({kind.slot_x[slot], spawn_y});
        meteor.set_velocity(directions[random_int(0, std::ssize(directions))]);
        meteor.show();
        core::SoundManager::PlaySound("effect_sound_meteor1");
    }
}

}  // namespace elements
