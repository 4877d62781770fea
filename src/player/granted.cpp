/*
 * Adds to limited counts and words the outcome for the player. A Granted carries the asked and
 * added amounts to the text, where limit_note words one shortfall, limit_notes joins several, and
 * told fits them into a message.
 */
#include "player/granted.h"

#include <fmt/core.h>

#include <algorithm>

namespace player {

Granted add(engine::Key<int> count, std::int64_t amount) {
    // Adding nothing writes nothing, not even a missing key.
    return {amount, amount == 0 ? 0 : count.add(amount)};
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
    if (!notes.empty()) message.append(message.empty() ? "" : "\n").append(notes);
    return message;
}

std::string with_limit_note(std::string message, std::string_view name, Granted granted) {
    return with_limit_notes(std::move(message), {{name, granted}});
}

std::string told(std::string_view lead, std::string_view amounts, NamedGrants counts, std::string_view tail) {
    // Needed beside nothing_added, which also holds when no grant asked for anything or the list
    // is empty; such a message keeps its amounts.
    const auto asked = [](const auto& count) { return count.second.asked > 0; };
    const auto nothing_added = [](const auto& count) { return count.second.asked <= 0 || count.second.added == 0; };
    // With 3000 diamonds asked, 0 added and no tickets asked, the diamond note replaces the
    // amounts. Had a ticket been added, the amounts would stay and the note follow below.
    if (std::ranges::any_of(counts, asked) && std::ranges::all_of(counts, nothing_added))
        return fmt::format("{}{}{}", lead, limit_notes(counts), tail);
    return with_limit_notes(fmt::format("{}{}{}", lead, amounts, tail), counts);
}

std::string told(std::string_view amounts, std::string_view name, Granted granted) {
    return told({}, amounts, {{name, granted}});
}

}  // namespace player
