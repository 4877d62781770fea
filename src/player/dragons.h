#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace player {

// Dragons 1 to 8; keys::pet1_cnt counts the steps of each.
struct Dragon {
    std::string_view name;
    int cap;
};

inline constexpr std::array<Dragon, 8> dragons = {{
    {"기본", 10},
    {"초월", 10},
    {"각성", 10},
    {"신화각성", 20},
    {"전설각성", 20},
    {"에픽각성", 20},
    {"에픽신화", 30},
    {"에픽전설", 30},
}};

// The most steps that a dragon can have.
constexpr int dragon_cap(int dragon) {
    return dragons.at(dragon - 1).cap;
}

// A dragon exactly at its cap, where some bonuses jump.
constexpr bool is_full_dragon(int dragon, std::int64_t steps) {
    return steps == dragon_cap(dragon);
}

}  // namespace player
