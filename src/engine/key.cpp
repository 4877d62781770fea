/*
 * Reads and writes typed values in the current SaveStore, which may hold a number under another
 * type than the key's. Reads all go through find, which converts; writes go through set, so the
 * stored value takes on the key's type.
 */
#include "engine/key.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/save_store.h"

namespace engine {
namespace {

// A number that was stored with another numeric type still reads, held within the range of the type asked for.
template <class To, class From>
std::optional<To> convert(const From& value) {
    if constexpr (std::is_same_v<To, From>) {
        return value;
    } else if constexpr (std::is_arithmetic_v<To> && std::is_arithmetic_v<From>) {
        const auto wide = static_cast<long double>(value);
        // Only NaN differs from itself. It would pass through the clamp, and casting it to an
        // integer is undefined.
        if (wide != wide) return To{};
        // A stored 5000000000 read as int gives 2147483647, and a stored 2.9 gives 2.
        return static_cast<To>(
            std::clamp<long double>(wide, std::numeric_limits<To>::lowest(), std::numeric_limits<To>::max()));
    } else {
        // Between text and numbers nothing is converted: the value reads as zero or empty, yet the
        // key still counts as present.
        return To{};
    }
}

}  // namespace

bool KeyName::exists() const {
    return SaveStore::current().find(name()) != nullptr;
}

void KeyName::erase() const {
    SaveStore::current().erase(name());
}

// Not constexpr, so a constant key with too long a name fails to compile, and only names built at
// run time can throw.
void KeyName::too_long() {
    throw std::length_error("the name of a save key is too long");
}

template <class T>
std::optional<T> Key<T>::find() const {
    const SaveValue* value = SaveStore::current().find(name());
    if (!value) return std::nullopt;
    return std::visit([](const auto& held) { return convert<T>(held); }, *value);
}

template <class T>
void Key<T>::set(T value) const {
    SaveStore::current().set(name(), std::move(value));
}

template <class T>
bool Key<T>::init(T value) const {
    if (exists()) return false;
    set(std::move(value));
    return true;
}

template <class T>
std::int64_t Key<T>::add(std::int64_t amount) const requires std::signed_integral<T> {
    // Clang 14 instantiates this for every T, whatever the constraint says.
    if constexpr (std::signed_integral<T>) {
        const T held = get();
        T sum{};
        // The builtin adds in full precision before it checks the fit in T. An int key holding
        // 2147483640 and given 100 stops at 2147483647, and the method returns 7.
        if (__builtin_add_overflow(held, amount, &sum)) {
            sum = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        }
        set(sum);
        // No larger than the amount, so it fits.
        return static_cast<std::int64_t>(sum) - static_cast<std::int64_t>(held);
    } else {
        return amount;
    }
}

// The member templates are defined in this file, so a key of a further type needs its line here to
// link.
template class Key<int>;
template class Key<std::int64_t>;
template class Key<std::uint64_t>;
template class Key<float>;
template class Key<std::string>;
template class Key<bool>;

std::string fill_in_numbers(std::string_view pattern, std::initializer_list<int> numbers) {
    std::string name(pattern);
    // Each number takes the first {} still left, so "water{}_cnt" with 2 gives "water2_cnt". The
    // pattern needs a {} for every number, or replace throws.
    for (const int number : numbers) name.replace(name.find("{}"), 2, std::to_string(number));
    return name;
}

}  // namespace engine
