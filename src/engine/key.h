#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The name of a save key, short enough to be a compile-time constant.
class KeyName {
public:
    constexpr KeyName(std::string_view name) : size_(static_cast<std::uint8_t>(name.size())) {
        if (name.size() > sizeof letters_) too_long();
        name.copy(letters_, name.size());
    }

    constexpr std::string_view name() const { return {letters_, size_}; }
    bool exists() const;
    void erase() const;

private:
    [[noreturn]] static void too_long();

    char letters_[47]{};
    std::uint8_t size_;
};

// A typed save key, declared once: `inline constexpr Key<int> ruby{"ruby"};`
// T is int, std::int64_t, std::uint64_t, float, std::string or bool.
template <class T>
class Key : public KeyName {
public:
    constexpr explicit Key(std::string_view name) : KeyName(name) {}

    std::optional<T> find() const;
    // A missing key reads as zero or the empty text.
    T get() const { return get_or(T{}); }
    T get_or(T fallback) const { return find().value_or(std::move(fallback)); }

    void set(T value) const;
    // Writes the value only if the key is missing, and tells whether it did.
    bool init(T value = T{}) const;
    // Adds, or with a negative amount takes away. The sum stops at the ends of T's range, so the change that it
    // returns is smaller than the amount where it stopped there; whoever adds must look at it.
    [[nodiscard]] std::int64_t add(std::int64_t amount) const requires std::signed_integral<T>;
    // Takes away an amount that the caller knows is there.
    void take(std::int64_t amount) const requires std::signed_integral<T> { static_cast<void>(add(-amount)); }
    // Moves a tally that is nobody's goods (views, tries, points, the number of a step), whose stop at an end of the
    // range needs no word.
    void tally(std::int64_t amount = 1) const requires std::signed_integral<T> { static_cast<void>(add(amount)); }
};

std::string fill_in_numbers(std::string_view pattern, std::initializer_list<int> numbers);

// Keys that differ in one or more numbers: `KeyFamily<int> water_cnt{"water{}_cnt"}`, then `water_cnt(2)`.
template <class T>
class KeyFamily {
public:
    constexpr explicit KeyFamily(std::string_view pattern) : pattern_(pattern) {}

    template <std::convertible_to<int>... Numbers>
    Key<T> operator()(Numbers... numbers) const {
        return Key<T>(fill_in_numbers(pattern_, {static_cast<int>(numbers)...}));
    }

private:
    std::string_view pattern_;
};

}  // namespace engine
