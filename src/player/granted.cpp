#include "player/granted.h"

#include <fmt/core.h>

namespace player {

Granted add(engine::Key<int> count, std::int64_t amount) {
    return {amount, count.add(amount)};
}

std::string limit_note(std::string_view name, Granted granted) {
    if (!granted.cut_short()) return {};
    const std::string_view outcome = granted.added > 0 ? "일부만 받았습니다" : "받지 못했습니다";
    return name.empty() ? fmt::format("(보유 한도에 도달해 {})", outcome)
                        : fmt::format("({} 보유 한도에 도달해 {})", name, outcome);
}

std::string limit_notes(NamedGrants counts) {
    std::string notes;
    for (const auto& [name, granted] : counts) {
        const std::string note = limit_note(name, granted);
        if (!note.empty()) notes.append(notes.empty() ? "" : "\n").append(note);
    }
    return notes;
}

std::string with_limit_notes(std::string message, NamedGrants counts) {
    const std::string notes = limit_notes(counts);
    if (!notes.empty()) message.append("\n").append(notes);
    return message;
}

std::string with_limit_note(std::string message, std::string_view name, Granted granted) {
    return with_limit_notes(std::move(message), {{name, granted}});
}

}  // namespace player
