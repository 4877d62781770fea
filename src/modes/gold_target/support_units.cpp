/*
 * Places the bought helpers on the scene and starts their work. The constructor describes each
 * helper and passes it to add_unit; the two pets go through add_pet first, which builds their
 * arrows and their firing routine. Two stored values steer add_unit: the bought flag decides when
 * work begins, and the pet_on option decides whether a working helper is seen. The angel bypasses
 * this path, because it has only a picture to show or hide.
 */
#include "modes/gold_target/support_units.h"

#include <fmt/core.h>

#include <numbers>
#include <utility>

#include "core/sound_manager.h"
#include "engine/images.h"
#include "modes/gold_target/arrow_kinds.h"
#include "modes/gold_target/layers.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "stats/gold_income.h"

namespace gold_target {
namespace {

// Builds one image name per value, in the given order: "support/copter?blade" with 68 becomes
// "support/copter?blade=68".
std::vector<std::string> frames(std::string_view image, std::initializer_list<int> values) {
    std::vector<std::string> names;
    for (const int value : values) names.push_back(fmt::format("{}={}", image, value));
    return names;
}

void start_girl1_perf() {
    // A level that is not stored counts as 1.
    wallet::add_money(stats::angel_factor() * stats::girl1_gold(keys::tab2_intNowLv(3).get_or(1)));
}

}  // namespace

std::string angel_image() {
    return engine::define_image("support/angel", [] {
        return engine::Collage{{190, 190}, {{"support/angel_wings"}, {"support/girl?hair=#ffd95a&dress=#ffffff"}}};
    });
}

struct SupportUnits::Pet {
    engine::SpriteSpec figure;
    engine::Key<int> bought;
    std::string tag;
    float period;
    engine::Vec2 from;
    engine::Vec2 to;
    float tilt;  // radians
};

SupportUnits::SupportUnits(engine::Sprite group) : Controller(group) {
    add_pet({{.name = "obj_fly",
              .frames = frames("support/copter?blade", {68, 60, 42, 20, 8, 20, 42, 60}),
              .frames_per_second = 20,
              .height = 96,
              .at = {0.5f, 1}},
             keys::isBuyed_fly,
             "allow_fly",
             0.5f,
             {1.5f, 0.61f},
             {15, -2.8f},
             -0.13f});
    add_pet(
        {{.name = "obj_tank", .frames = frames("support/tank?turn", {0, 60, 120}), .height = 96, .at = {-3.5f, -2.8f}},
         keys::isBuyed_tank,
         "allow_tank",
         1,
         {-2.5f, -2.45f},
         {15, -0.1f},
         0.08f});
    add_unit({.name = "obj_girl1", .image = "support/girl", .height = 132, .at = {-9.4f, -2.9f}}, keys::isBuyed_girl(1),
             [this] { every("start_girl1_perf", 0, 1, start_girl1_perf); });
    add_unit(
        {.name = "obj_girl2", .image = "support/girl?hair=#5a4a9e&dress=#4fc3e8", .height = 132, .at = {-5.5f, -3}},
        keys::isBuyed_girl(2), [this] { girl2_at_work_ = true; });

    const engine::Sprite obj_engel = group.add(
        {.name = "obj_engel", .image = angel_image(), .height = 120, .at = {-4, 0.6f}, .layer = layer::companions});
    // The angel needs its key only to exist, whatever the value, while the other helpers need a
    // flag of exactly 1.
    const auto angel_shows = [] { return keys::isBuyed_engel.exists() && keys::pet_on.get() == 1; };
    watch(angel_shows, [=] { obj_engel.set_visible(angel_shows()); });
}

void SupportUnits::add_pet(const Pet& pet) {
    constexpr int ring_size = 10;
    std::vector<engine::Sprite> ring;
    for (int slot = 0; slot < ring_size; ++slot) {
        ring.push_back(sprite().add(arrow_spec(pet.tag)));
        // Pet::tilt is in radians and the sprite wants degrees, so the copter's -0.13 becomes
        // about -7.4.
        ring.back().set_rotation(pet.tilt * 180 / std::numbers::pi_v<float>);
    }
    // Its arrows are never hidden: each waits off the screen until the ring comes round.
    auto fire = [pet, ring, next = 0]() mutable {
        core::SoundManager::PlaySound("effect_sound_allow");
        // Takes the current slot and stores the following one, so 9 is used and 0 comes next. At
        // the copter's period of 0.5 seconds a slot returns after 5 seconds, well after its flight
        // of 2.
        const engine::Sprite& arrow = ring[std::exchange(next, (next + 1) % ring_size)];
        arrow.set_position(pet.from);
        arrow.show();
        arrow.move_to(pet.to, {.time = 2});
    };
    add_unit(pet.figure, pet.bought, [this, pet, fire] { every(pet.tag, 0, pet.period, fire); });
}

void SupportUnits::add_unit(engine::SpriteSpec figure, engine::Key<int> bought, std::function<void()> begin) {
    figure.layer = layer::board;
    const engine::Sprite unit = sprite().add(std::move(figure));
    // Watching the pair makes a change of either value run the update.
    watch([bought] { return std::pair(bought.get(), keys::pet_on.get()); },
          [unit, bought, begin = std::make_shared<std::function<void()>>(std::move(begin))] {
              // The function is emptied before it is called, so a later change of the flag cannot
              // start the work twice. It is held by shared pointer so that copies of this lambda
              // share the emptied state.
              if (bought.get() == 1 && *begin) std::exchange(*begin, nullptr)();
              // An empty function means that work has begun. A flag that later leaves 1 therefore
              // does not hide the unit; only pet_on does.
              unit.set_visible(!*begin && keys::pet_on.get() == 1);
          });
}

}  // namespace gold_target
