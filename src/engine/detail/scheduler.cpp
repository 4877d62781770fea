/*
 * Runs the timers and routines of controllers, at most once each per clock step. A task remembers
 * the layer that was acted for when it was added, and acts for it again whenever it runs. Ended
 * tasks are only marked, and stay in the list until sweep(), which must not run inside step().
 */
#include "engine/detail/scheduler.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/detail/widget_tree.h"
#include "engine/scene.h"

namespace engine::detail {

Task::~Task() {
    if (frame) frame.destroy();
}

std::shared_ptr<Task> Scheduler::add(Controller& owner) {
    auto task = std::make_shared<Task>();
    task->owner = &owner;
    task->origin = owner.scene().widgets().layers().acting_for();
    tasks_.push_back(task);
    return task;
}

void Scheduler::arm(Task& task, double seconds) const {
    task.armed_in = Clock::current().steps();
    const auto now = static_cast<double>(task.armed_in);
    // Counting from the running task's due time keeps rates true. Waits shorter than a step run up no debt.
    const double from = running_due_ && *running_due_ > now - 1 ? *running_due_ : now;
    task.due = from + to_steps(seconds);
}

void Scheduler::step() {
    constexpr double tolerance = 1e-4;
    const std::int64_t now = Clock::current().steps();
    // The count is taken first, so tasks added meanwhile wait for a later step. Adding may move
    // the list's storage, hence the index.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (task.ended || task.armed_in >= now || task.due > static_cast<double>(now) + tolerance) continue;
        if (task.ready && !task.ready()) continue;
        {
            const ActingFor acting(task.owner->scene().widgets().layers(), task.origin);
            task.owner->scene().handle([&] { run(task); });
        }
        running_due_.reset();
    }
}

void Scheduler::run(Task& task) {
    running_due_ = task.due;
    if (task.frame) {
        task.ready = nullptr;
        task.frame.resume();
    } else {
        if (task.period) arm(task, *task.period);
        // Set before the call, as setting it afterwards would undo an end_if() made from inside
        // it.
        task.ended = !task.period;
        task.call();
    }
}

void Scheduler::end_if(const Controller& owner, const std::function<bool(const Task&)>& matches) {
    for (const auto& task : tasks_) {
        if (task->owner == &owner && matches(*task)) task->ended = true;
    }
}

bool Scheduler::is_pending(const Controller& owner, std::string_view name) const {
    return std::ranges::any_of(
        tasks_, [&](const auto& task) { return task->owner == &owner && !task->ended && task->name == name; });
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

int Scheduler::live_tasks() const {
    return static_cast<int>(std::ranges::count_if(tasks_, [](const auto& task) { return !task->ended; }));
}

}  // namespace engine::detail
