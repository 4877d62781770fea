#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Replaces offensive words, row by row, each on the result of the one before.
std::string filter_words(std::string text);
// Without white space, and filtered.
std::string clean_nickname(std::string_view typed);
// Those that would break a query, a reply or a label.
bool has_forbidden_character(std::string_view nickname);
// What to tell the player, if a cleaned nickname cannot be used. An empty one is for the server to refuse.
std::optional<std::string_view> nickname_refusal(std::string_view nickname);

// Whether the player is named in a list of nicknames that are separated by commas.
bool is_player_among(std::string_view nicknames);

}  // namespace core
