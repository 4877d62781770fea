#include "modes/dungeons/elements/meteors.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/sound_manager.h"
#include "engine/random.h"
#include "modes/combat/layers.h"

namespace elements {
namespace {

using engine::random_int;

constexpr std::array slot_x = {-9.13f, -7.07f, -5.02f, -2.97f, -0.85f, 1.11f, 3.13f, 5.19f, 7.24f, 9.23f};
constexpr float spawn_y = 10.9f;
constexpr float gone_y = -7.6f;
constexpr std::array<engine::Vec2, 3> directions = {{{1, 0}, {-1, 0}, {0, -1}}};

// Distinct slots, in random order.
std::vector<int> getRandomInt(std::size_t length) {
    std::vector<int> slots;
    while (slots.size() < std::min(length, slot_x.size())) {
        const int slot = random_int(0, std::ssize(slot_x));
        if (std::ranges::count(slots, slot) == 0) slots.push_back(slot);
    }
    return slots;
}

}  // namespace

Meteors::Meteors(engine::Sprite group, const Element& element) : Controller(group) {
    const char* image =
        element.is_fire() ? "elements/meteor" : "elements/meteor?tail=#e8c98a&core=#fff3d9&rock=#9a8468&crack=#a8d65c";
    for (std::size_t slot = 0; slot < slot_x.size(); ++slot) {
        // It lands within the shortest pause, 2 s. With the hero's it is narrow enough to leave a gap between slots.
        obj_meteor_step1.push_back(group.add({.name = fmt::format("obj_meteor_step1[{}]", slot),
                                              .image = image,
                                              .offset = {0, 0.85f},
                                              .layer = combat::layer::stuck_arrows,
                                              .visible = false,
                                              .tag = meteor_tag,
                                              .box = {0.9f, 0.9f},
                                              .gravity = 9.81f}));
    }
}

void Meteors::begin(const Entity_Dungeon1& row) {
    stop_routines();
    waves(row);
}

void Meteors::destroyMeteor() {
    stop_routines();
    for (const engine::Sprite& meteor : obj_meteor_step1) meteor.hide();
}

void Meteors::update() {
    for (const engine::Sprite& meteor : obj_meteor_step1) {
        if (meteor.position().y < gone_y) meteor.hide();
    }
}

engine::Routine Meteors::waves(Entity_Dungeon1 row) {
    while (true) {
        co_await engine::seconds(random_int(row.period_min, row.period_max + 1));
        createMeteor(row.meteor_count);
    }
}

void Meteors::createMeteor(int count) {
    for (const int slot : getRandomInt(count)) {
        const engine::Sprite& meteor = obj_meteor_step1[slot];
        meteor.set_position({slot_x[slot], spawn_y});
        meteor.set_velocity(directions[random_int(0, std::ssize(directions))]);
        meteor.show();
        core::SoundManager::PlaySound("effect_sound_meteor1");
    }
}

}  // namespace elements
