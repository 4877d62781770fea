/*
 * Ties each coroutine to a task in the scheduler of its owner's scene. The promise and the handles
 * share that task's `ended` flag, and the handles hold it weakly, so a task that is gone counts as
 * ended. Waiting for a time or a condition arms the same task.
 */
#include "engine/routine.h"

#include "engine/detail/scheduler.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

Routine Routine::promise_type::get_return_object() {
    const auto task = owner_.scene().scheduler().add(owner_);
    task->frame = Frame::from_promise(*this);
    // Under a hidden owner the task is ended from the outset, yet the body still runs to its first
    // wait.
    task->ended = !owner_.root_visible();
    task_ = task.get();
    Routine routine;
    routine.task_ = task;
    return routine;
}

std::suspend_always Routine::promise_type::final_suspend() noexcept {
    task_->ended = true;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    // Rethrown inside `guarded`; the coroutine then goes on to final_suspend, so a failed routine
    // also ends.
    guarded([] { throw; });
}

void Routine::promise_type::resume_after(double seconds) {
    owner_.scene().scheduler().arm(*task_, seconds);
}

void Routine::promise_type::resume_when(std::function<bool()> ready) {
    resume_after(0);
    task_->ready = std::move(ready);
}

bool Routine::running() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void Routine::stop() {
    if (const auto task = task_.lock()) task->ended = true;
}

void Routine::await_suspend(Frame waiter) const {
    waiter.promise().resume_when([awaited = *this] { return !awaited.running(); });
}

}  // namespace engine
