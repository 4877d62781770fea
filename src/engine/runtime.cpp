/*
 * Drives the game one step at a time: clock, input, overlay, scene, then a requested scene change
 * and the save. A request made by a handler only records the number, so the change happens when no
 * handler of the old scene is running.
 */
#include "engine/runtime.h"

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/stage.h"

namespace engine {
namespace {

void build(Scene& scene, const std::vector<Runtime::Builder>& builders) {
    for (const auto& builder : builders) guarded([&] { builder(scene); });
    // Opened last, so controllers wake only when all builders have run.
    scene.open();
}

}  // namespace

Runtime::Runtime(Stage& stage, std::uint64_t seed, base::DateTime date) : stage_(stage), clock_(date), random_(seed) {}

Runtime::~Runtime() {
    shut_down();
}

void Runtime::load_scene(int number) {
    if (!has_scene(number)) return report_fault(fmt::format("there is no scene {}", number));
    next_scene_ = number;
    // Makes the old scene skip its remaining handlers in this step.
    if (scene_) scene_->leave();
}

void Runtime::load_scene_now(int number) {
    if (!has_scene(number)) return report_fault(fmt::format("there is no scene {}", number));
    if (!overlay_) {
        overlay_ = std::make_unique<Scene>(stage_.overlay_layer());
        build(*overlay_, overlay_builders_);
    }
    // The stage keeps a bare pointer to the world, so it is cleared before the scene goes.
    stage_.show_world(nullptr);
    scene_.reset();
    // Cleared after the old scene's on_destroy hooks, which may have asked for another scene.
    next_scene_.reset();
    scene_number_ = number;
    scene_ = std::make_unique<Scene>(stage_.scene_layer());
    stage_.show_world(&scene_->world());
    build(*scene_, builders_.at(number));
}

void Runtime::step() {
    const bool running = !held_;
    if (running) clock_.advance();
    input_.begin_step();
    if (overlay_) overlay_->step();
    // Asked again, because an overlay handler may have just called hold().
    if (scene_ && running && !held_) scene_->step();
    if (next_scene_) load_scene_now(*next_scene_);
    SaveStore::current().commit();
}

void Runtime::shut_down() {
    stage_.show_world(nullptr);
    scene_.reset();
    overlay_.reset();
    next_scene_.reset();
    SaveStore::current().commit();
}

}  // namespace engine
