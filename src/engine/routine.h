#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Controller;

namespace detail {
struct Task;
}

// The return type of a coroutine that belongs to a controller: one of its methods, or a function whose first
// parameter is the controller. Calling it runs it up to its first `co_await`; it ends when that controller is hidden
// or destroyed. Take all other parameters by value, because a reference does not survive a wait.
//
// The returned handle may be dropped. Keep it to stop the routine, or `co_await` it to wait for its end.
class Routine {
public:
    class promise_type {
    public:
        // The owner's type is deduced because GCC 12 does not convert `*this` to a base here.
        template <class Owner, class... Parameters>
        explicit promise_type(Owner& owner, const Parameters&...) : owner_(owner) {}

        Routine get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();

        // For things to await: goes on in the first later step in which the time has passed, or `ready` holds.
        void resume_after(double seconds);
        void resume_when(std::function<bool()> ready);

    private:
        Controller& owner_;
        detail::Task* task_ = nullptr;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    bool running() const;
    void stop();

    bool await_ready() const { return !running(); }
    void await_suspend(Frame waiter) const;
    void await_resume() const {}

private:
    std::weak_ptr<detail::Task> task_;
};

// `co_await seconds(0.1)`. Even no time at all waits for the next step.
class seconds {
public:
    explicit seconds(double duration) : duration_(duration) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { frame.promise().resume_after(duration_); }
    void await_resume() const {}

private:
    double duration_;
};

}  // namespace engine
