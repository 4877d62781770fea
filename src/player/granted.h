#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/key.h"

// What a grant gave. A count stops at its limit, and a message about a grant says what it added.
namespace player {

struct Granted {
    std::int64_t asked = 0;
    std::int64_t added = 0;

    bool cut_short() const { return added < asked; }
};

// Adds to a count, which stops at its limit.
Granted add(engine::Key<int> count, std::int64_t amount);

// Tells that the limit of a count (such as "보석", or unnamed) cut a grant short or left no room for it; empty if all
// of it fitted.
std::string limit_note(std::string_view name, Granted granted);
using NamedGrants = std::initializer_list<std::pair<std::string_view, Granted>>;
// The notes of several counts, one a line.
std::string limit_notes(NamedGrants counts);
// The message, with each limit's note on a line of its own below it.
std::string with_limit_notes(std::string message, NamedGrants counts);
std::string with_limit_note(std::string message, std::string_view name, Granted granted);

}  // namespace player
