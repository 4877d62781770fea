/*
 * Turns the chat server's raw reply into one marked-up text for the window, and judges what a
 * player wants to send. A reply is cut into rows and each row into fields; read_chat_list takes
 * the newest index from the first row, then builds the text from the last row back to the first.
 * One bad row voids the whole reply, so the caller gets a complete list or nothing.
 */
#include "menu/chat_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "engine/images.h"
#include "menu/reply_text.h"

namespace menu {
namespace {

// However much a server sends, the list stays small enough to draw.
constexpr std::size_t most_lines = 60;
constexpr int longest_message = 200;

enum Field : std::size_t { index_field, name_field, message_field, system_field, highlight_field, rank_field };

constexpr std::array abusive_parts = {"씨발새끼", "좆까",   "병신새기", "씨발새",  "좃까", "좆망겜",
                                      "게세끼",   "개같은", "시발련",   "시발년",  "씹썌", "씹새",
                                      "씨불알",   "씨부랄", "쉽섹갸",   "미친색기"};
constexpr std::array abusive_messages = {"개새끼", "섹스", "SEX", "sex", "시발", "썅년", "병신", "씨발"};
constexpr std::array punctuation = {"..", ".,", ",.", ",,", ",,,"};

std::string coloured(std::string_view colour, std::string_view text) {
    return fmt::format("<color=#{}FF>{}</color>", colour, text);
}

std::string rank_label(int rank) {
    const bool medal = rank >= 1 && rank <= 3;
    std::string label = medal ? fmt::format("[♣{}위♣]", rank) : fmt::format("[{}위]", rank);
    if (rank >= 100) return label;
    // Rank 1 has a colour of its own, 2 to 29 share the second, and 30 to 99 take the third, as do
    // zero and below. Ranks from 100 have already returned uncoloured.
    return coloured(rank == 1 ? "FFACAC" : rank > 1 && rank < 30 ? "FF0000" : "02D5FF", label);
}

// Each kind of row reads one field more than the kind before it.
std::optional<std::string> chat_line(const Fields& row) {
    if (row.size() <= system_field) return {};
    const std::string name = fmt::format("[{}]", engine::literal(one_line(row[name_field])));
    // Player text goes through literal, so that the colour tags added here stay the only markup.
    const std::string message = engine::literal(one_line(row[message_field], longest_message));
    if (row[system_field] == "true") return coloured("FF6400", "[SYSTEM]") + " " + coloured("09FF00", message);

    if (row.size() <= highlight_field) return {};
    if (row[highlight_field] == "true") return coloured("09FF00", name) + " " + message;

    const auto rank = row.size() > rank_field ? base::parse<int>(row[rank_field]) : std::nullopt;
    if (!rank) return {};
    return fmt::format("{} {} {}", rank_label(*rank), coloured("FFED00", name), message);
}

}  // namespace

std::optional<ChatList> read_chat_list(std::string_view reply) {
    Fields rows = base::split(base::replace_all(reply, "[BACKSLASH]", "\n"), "\n");
    rows.resize(std::min(rows.size(), most_lines));
    const auto newest = base::parse<std::uint64_t>(base::split(rows.front(), "[rowdivide]")[index_field]);
    if (!newest) return {};

    ChatList list{*newest, {}};
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const auto line = chat_line(base::split(*row, "[rowdivide]"));
        if (!line) return {};
        list.text += *line + "\n";
    }
    return list;
}

bool is_too_simple(std::string_view message) {
    // Spaces are dropped only for the letter count: "a " is too simple, while ". ." counts two and
    // matches none of the listed marks.
    return base::character_count(base::replace_all(message, " ", "")) <= 1 ||
           std::ranges::count(punctuation, message) > 0;
}

bool is_abusive(std::string_view message) {
    const auto contained = [message](std::string_view word) { return message.find(word) != std::string_view::npos; };
    // A part counts anywhere in the message, but an entry of the second list only when it is the
    // whole message, so longer text that merely contains it passes.
    return std::ranges::any_of(abusive_parts, contained) || std::ranges::count(abusive_messages, message) > 0;
}

}  // namespace menu
