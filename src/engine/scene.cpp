/*
 * Owns the widgets, sprites, tweens, tasks and controllers of one screen and runs them in a fixed
 * order each step. Showing or hiding anything leads to refresh(), which compares each controller
 * with the visibility of its root and calls the matching hooks. Awake and enable run at once,
 * while start waits until the current handler has returned. Controllers whose root is gone are
 * removed at the end of the step, when no handler is running.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/detail/scheduler.h"
#include "engine/detail/widget_tree.h"
#include "engine/detail/world.h"
#include "engine/log.h"

// The loops over controllers count by index, because any hook may add another.
namespace engine {

Scene::Scene(QQuickItem* layer)
    : animator_(std::make_unique<detail::Animator>()),
      scheduler_(std::make_unique<detail::Scheduler>()),
      widgets_(std::make_unique<detail::WidgetTree>(*this, layer)),
      world_(std::make_unique<detail::World>(*this)) {}

Scene::~Scene() {
    // From here on a controller added by an on_destroy hook is not woken.
    open_ = false;
    for (std::size_t i = 0; i < controllers_.size(); ++i) {
        // All controllers still exist while these hooks run, so one may use another. One that
        // never awoke is not told.
        if (controllers_[i]->awoken_) guarded([&] { controllers_[i]->on_destroy(); });
    }
    // A routine's locals may refer to its controller, so routines go first.
    for (const auto& controller : controllers_) controller->stop_routines();
    scheduler_->sweep();
    while (!controllers_.empty()) controllers_.pop_back();
}

Widget Scene::root() const {
    return widgets_->root();
}

Widget Scene::mount(std::string_view qml_file, Widget parent) {
    return widgets_->mount(qml_file, parent);
}

Sprite Scene::add_sprite(SpriteSpec spec) {
    return world_->add(std::move(spec), nullptr);
}

Sprite Scene::sprite(std::string_view name) const {
    if (Sprite found = world_->find(name)) return found;
    throw std::runtime_error(fmt::format("no sprite named {}", name));
}

void Scene::define_template(std::string name, std::function<SpriteSpec()> make) {
    world_->templates.insert_or_assign(std::move(name), std::move(make));
}

Sprite Scene::spawn(std::string_view template_name) {
    const auto entry = world_->templates.find(template_name);
    if (entry != world_->templates.end()) return add_sprite(entry->second());
    report_fault(fmt::format("no template named {}", template_name));
    return {};
}

void Scene::open() {
    open_ = true;
    // Every visible controller is awake before the first one starts.
    visibility_changed();
    start_new_controllers();
}

void Scene::step() {
    widgets_->deliver_input();
    scheduler_->step();
    animator_->step();
    world_->step();
    update_controllers();
    remove_destroyed();
}

void Scene::handle(const std::function<void()>& handler) {
    if (leaving_) return;
    guarded(handler);
    // Runs even when the handler has just called leave(); only later handlers are skipped.
    start_new_controllers();
}

void Scene::visibility_changed() {
    for (std::size_t i = 0; open_ && i < controllers_.size(); ++i) refresh(*controllers_[i]);
}

int Scene::live_objects() const {
    return static_cast<int>(controllers_.size()) + widgets_->item_count() + world_->sprite_count() +
           scheduler_->live_tasks() + animator_->live_tweens();
}

Controller& Scene::adopt(std::unique_ptr<Controller> controller) {
    // The vector holds pointers, so this reference survives its growth.
    Controller& adopted = *controllers_.emplace_back(std::move(controller));
    if (open_) refresh(adopted);
    return adopted;
}

void Scene::refresh(Controller& controller) {
    if (controller.active_ == controller.root_visible()) return;
    // Flipped before the hooks run, so that a hook which changes the visibility again is compared
    // with the new state and cannot repeat this change.
    controller.active_ = !controller.active_;
    guarded([&] {
        if (!controller.active_) {
            controller.stop_routines();
            return controller.on_disable();
        }
        starts_waiting_ = true;
        if (!std::exchange(controller.awoken_, true)) controller.awake();
        // awake() may hide its own root. The nested refresh has then already called on_disable,
        // and on_enable must not follow.
        if (controller.active_) controller.on_enable();
    });
}

// A start comes after the handler that brought its controller to life, and acts for no layer: the countdowns and
// notices that it arms are the controller's own, and belong to no window that the handler was pressed in.
void Scene::start_new_controllers() {
    // A start may wake further controllers, which sets the flag again and causes another pass.
    while (std::exchange(starts_waiting_, false)) {
        for (std::size_t i = 0; i < controllers_.size(); ++i) {
            Controller& controller = *controllers_[i];
            // The exchange is reached only for an active controller, so a hidden one keeps its
            // start for later.
            if (!controller.active_ || std::exchange(controller.started_, true)) continue;
            const detail::ActingFor acting(widgets_->layers(), nullptr);
            guarded([&] { controller.start(); });
        }
    }
}

void Scene::update_controllers() {
    // A tool may have shown something between two steps.
    start_new_controllers();
    for (std::size_t i = 0; i < controllers_.size(); ++i) {
        if (controllers_[i]->active_) handle([&] { controllers_[i]->update(); });
    }
    // Watches come after all updates, so they see what the whole step has changed.
    for (std::size_t i = 0; i < controllers_.size(); ++i) {
        Controller& controller = *controllers_[i];
        for (const auto& watch : controller.watches_) {
            // Asked before each watch, because the one before may have hidden the controller.
            if (controller.active_) handle(watch);
        }
    }
}

void Scene::remove_destroyed() {
    for (std::size_t i = 0; i < controllers_.size(); ++i) {
        Controller& controller = *controllers_[i];
        if (controller.root_) continue;
        if (controller.awoken_) guarded([&] { controller.on_destroy(); });
        controller.stop_routines();
        scheduler_->sweep();
        // The next controller moves into this place, so the index steps back to visit it. At 0 it
        // wraps around, and the loop's increment brings it back to 0.
        controllers_.erase(controllers_.begin() + static_cast<std::ptrdiff_t>(i--));
    }
    scheduler_->sweep();
    widgets_->sweep();
    world_->sweep();
}

}  // namespace engine
