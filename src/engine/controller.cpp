/*
 * Ties a controller's clicks, timers and routines to its lifetime. Timers and routines are both
 * tasks of the scene's scheduler, filed under their controller; a routine's task has a frame and a
 * timer's has none, which is how they are ended separately. Clicks live on the button and check
 * the controller's lifetime instead.
 */
#include "engine/controller.h"

#include "engine/detail/node.h"
#include "engine/detail/scheduler.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Refuses an empty root at construction, so the other methods can count on having a scene.
Scene& scene_of(const Object& root) {
    if (!root) throw std::logic_error("a controller needs a root that exists");
    return root.node()->scene;
}

template <class Handle>
Handle as(const Object& object) {
    return object ? Handle(object.node()->weak_from_this()) : Handle();
}

}  // namespace

// scene_ is found through the member, since the parameter has been moved from; root_ must
// therefore stay declared first.
Controller::Controller(Object root) : root_(std::move(root)), scene_(scene_of(root_)) {}

Controller::~Controller() {
    // Ends timers and routines alike, as their calls may reach into the controller that is going
    // away.
    scene_.scheduler().end_if(*this, [](const detail::Task&) { return true; });
}

Widget Controller::root() const {
    return as<Widget>(root_);
}

Sprite Controller::sprite() const {
    return as<Sprite>(root_);
}

void Controller::on_click(Widget button, std::function<void()> handler) {
    // The button may outlive the controller and keep this handler; a press then does nothing.
    button.on_click([life = lifetime(), handler = std::move(handler)] {
        if (!life.expired()) handler();
    });
}

void Controller::after(std::string_view name, double delay, std::function<void()> call) {
    const auto task = scene_.scheduler().add(*this);
    task->name = name;
    task->call = std::move(call);
    // Armed last, when the task already has its name and call.
    scene_.scheduler().arm(*task, delay);
}

void Controller::every(std::string_view name, double first_delay, double period, std::function<void()> call) {
    const auto task = scene_.scheduler().add(*this);
    task->name = name;
    task->call = std::move(call);
    // The period is all that sets a repeating timer apart from a single one.
    task->period = period;
    scene_.scheduler().arm(*task, first_delay);
}

bool Controller::is_pending(std::string_view name) const {
    return scene_.scheduler().is_pending(*this, name);
}

void Controller::cancel(std::string_view name) {
    // Leaves routines running, and ends the timers that were stacked under this name together.
    scene_.scheduler().end_if(*this, [name](const detail::Task& task) { return !task.frame && task.name == name; });
}

void Controller::stop_routines() {
    scene_.scheduler().end_if(*this, [](const detail::Task& task) { return static_cast<bool>(task.frame); });
}

}  // namespace engine
