#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace menu {

struct ChatList {
    std::uint64_t newest_index;
    // Oldest line first. Only its colour tags are markup.
    std::string text;
};

// Nothing if any row is malformed.
std::optional<ChatList> read_chat_list(std::string_view reply);

// A single letter or mere punctuation.
bool is_too_simple(std::string_view message);
bool is_abusive(std::string_view message);

}  // namespace menu
