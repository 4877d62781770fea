#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Expires when the object that handed it out is gone.
using Lifetime = std::weak_ptr<const void>;

// How a lower folder reaches a higher one: it emits, and `app` connects. Unconnected, it does nothing.
template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    // For a slot that lives at least as long as the signal.
    void connect(Slot slot) { connections_.push_back({{}, false, std::move(slot)}); }
    // For a slot of a shorter life, such as a scene's controller on a signal of the whole game.
    void connect(Lifetime owner, Slot slot) {
        std::erase_if(connections_, [](const Connection& connection) { return connection.expired(); });
        connections_.push_back({std::move(owner), true, std::move(slot)});
    }

    void operator()(Args... args) const {
        // A copy, because a slot may connect another.
        for (const Connection& connection : std::vector(connections_)) {
            if (!connection.expired()) connection.slot(args...);
        }
    }

private:
    struct Connection {
        Lifetime owner;
        bool owned;
        Slot slot;

        bool expired() const { return owned && owner.expired(); }
    };

    std::vector<Connection> connections_;
};

}  // namespace engine
