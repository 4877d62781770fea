#pragma once

#include <concepts>
#include <list>
#include <stdexcept>

#include "engine/key.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "engine/sprite.h"
#include "engine/widget.h"

namespace engine {

// The behaviour of one widget or sprite, its root. It is active while that root is visible.
//
// The constructor runs while the scene is built, also for a hidden root: find widgets and wire buttons there.
// The hooks then come in this order: awake once, on_enable at every showing, start once, and update in every step.
// In a new scene all are awake before any starts. A root that begins hidden is awake and enabled inside its first
// showing, and starts after the handler that showed it: what it opens or arms in its start belongs to no layer.
class Controller {
public:
    explicit Controller(Object root);
    virtual ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    Scene& scene() const { return scene_; }
    // The root, as whichever of the two it is.
    Widget root() const;
    Sprite sprite() const;
    bool root_visible() const { return root_.visible(); }
    Lifetime lifetime() const { return life_; }

    // A widget under the root. A missing name throws, and so fails when the scene is built.
    Widget widget(std::string_view name) const { return root().child(name); }

    void on_click(Widget button, std::function<void()> handler);
    void on_click(std::string_view button, std::function<void()> handler) {
        on_click(widget(button), std::move(handler));
    }
    // `on_click("bt_ok", &Shop::buy, 3)` calls `buy(3)` on this controller.
    template <class Button, class T, class Result, class... Parameters, class... Arguments>
    void on_click(const Button& button, Result (T::*method)(Parameters...), Arguments... arguments) {
        on_click(button, [self = static_cast<T*>(this), method, arguments...] { (self->*method)(arguments...); });
    }

    // Timers never run inside the code that arms them, go on while the root is hidden, and end with the controller.
    // One that is armed from a timer counts from that timer's due time. Calls of one name stack.
    void after(double delay, std::function<void()> call) { after({}, delay, std::move(call)); }
    void after(std::string_view name, double delay, std::function<void()> call);
    void every(std::string_view name, double first_delay, double period, std::function<void()> call);
    bool is_pending(std::string_view name) const;
    void cancel(std::string_view name);
    void stop_routines();

    // Calls `react` now, and again at the end of each step of the active controller in which the probe's value
    // changed. This is how a screen follows the store: whoever changes a key need not know who shows it.
    template <std::invocable Probe>
    void watch(Probe probe, std::function<void()> react) {
        watches_.push_back([probe, react, seen = probe()]() mutable {
            if (auto now = probe(); now != seen) {
                seen = std::move(now);
                react();
            }
        });
        react();
    }
    template <class T>
    void watch(Key<T> key, std::function<void()> react) {
        watch([key] { return key.find(); }, std::move(react));
    }

protected:
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    // When the root is hidden; its routines have just ended.
    virtual void on_disable() {}
    // For a controller that was ever awake: its root, its scene or the game ends. The store still works.
    virtual void on_destroy() {}

private:
    friend class Scene;

    Object root_;
    Scene& scene_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    std::list<std::function<void()>> watches_;  // a list, because a watch may add another
    bool active_ = false;
    bool awoken_ = false;
    bool started_ = false;
};

// A controller that others may reach: `static inline Published<GameSystem> gs;`
// It reads as empty until it is published and after it is gone, so it can never dangle.
template <class T>
class Published {
public:
    void publish(T& controller) {
        controller_ = &controller;
        life_ = controller.lifetime();
    }

    T* get() const { return life_.expired() ? nullptr : controller_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        if (!get()) throw std::logic_error("a published controller was used while it does not exist");
        return controller_;
    }

private:
    T* controller_ = nullptr;
    Lifetime life_;
};

}  // namespace engine
