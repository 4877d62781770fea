#pragma once

#include <stdexcept>
#include <utility>

namespace engine {

// Base of a service that all code may reach: the newest living T is `T::current()`.
// A test makes its own (a store in memory, say) simply by constructing one.
template <class T>
class Current {
public:
    static T& current() {
        if (!current_) throw std::logic_error("a service was used while none exists");
        return static_cast<T&>(*current_);
    }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() : previous_(std::exchange(current_, this)) {}
    ~Current() { current_ = previous_; }

private:
    static inline Current* current_ = nullptr;
    Current* previous_;
};

}  // namespace engine
