#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/key.h"

// What a grant gave. A count stops at its limit, and a message about a grant says what it added.
namespace player {

struct [[nodiscard]] Granted {
    std::int64_t asked = 0;
    std::int64_t added = 0;

    bool cut_short() const { return added < asked; }
};

// Adds to a count, which stops at its limit. An amount of 0 leaves the store alone.
[[nodiscard]] Granted add(engine::Key<int> count, std::int64_t amount);

// Tells that the limit of a count (such as "보석", or unnamed) cut a grant short or left no room for it; empty if all
// of it fitted.
std::string limit_note(std::string_view name, Granted granted);
using NamedGrants = std::initializer_list<std::pair<std::string_view, Granted>>;
// The notes of several counts, one a line.
std::string limit_notes(NamedGrants counts);
// The message, with each limit's note on a line of its own below it.
std::string with_limit_notes(std::string message, NamedGrants counts);
std::string with_limit_note(std::string message, std::string_view name, Granted granted);
// A message that names what a grant added (`amounts`, between `lead` and `tail`), with the notes. Where the limits
// left no room for any of it, the notes take the place of `amounts`, so that nothing reads "0개".
std::string told(std::string_view lead, std::string_view amounts, NamedGrants counts, std::string_view tail = {});
std::string told(std::string_view amounts, std::string_view name, Granted granted);

}  // namespace player
