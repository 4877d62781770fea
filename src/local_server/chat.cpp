// The one chat room.

#include <fmt/core.h>

#include "base/text.h"
#include "local_server/boards.h"
#include "local_server/rivals.h"

namespace local_server {
namespace {

constexpr std::int64_t kept_lines = 30;
constexpr int longest_message = 200;
constexpr int flagged = 2;

// The name and the length are checked before the insert, so a refused line stores nothing; exactly
// 200 characters still pass. Players' lines, system lines and the seeded greetings all go through
// here, so the limits and the trimming below hold for each of them.
void append(State& state, const std::string& id, const std::string& message, bool system) {
    shown_name(id);
    if (base::character_count(message) > longest_message) throw Refusal("the message is too long");
    // The rank is the board's, whatever the sender claims.
    state.db.run("INSERT INTO chat_lines (name, message, system, rank) VALUES (?, ?, ?, ?)",
                 {without_markers(id), without_markers(message), std::string(system ? "true" : "false"),
                  rank_of(state, Board::stage, id)});
    state.db.run("DELETE FROM chat_lines WHERE idx <= last_insert_rowid() - ?", {kept_lines});
}

// AUTOINCREMENT does not give an idx out twice, so this number grows with each stored line. It is
// 0 while the table is empty.
std::string newest_index(State& state, const Query&) {
    return state.db.text("SELECT IFNULL(MAX(idx), 0) FROM chat_lines");
}

std::string lines(State& state, const Query& query) {
    query.check_key("diamond");
    std::vector<std::string> rows;
    for (const auto& row :
         state.db.run("SELECT idx, name, message, system, 'false', rank FROM chat_lines ORDER BY idx DESC")) {
        // These markers can divide the reply because append has taken them out of the name and the
        // message. The fifth field is the same 'false' in every row.
        rows.push_back(base::join(row, "[rowdivide]"));
    }
    return base::join(rows, "[BACKSLASH]");
}

std::string own_rank(State& state, const Query& query) {
    return fmt::format("{}[comma**]{}[comma**]0", rank_of(state, Board::stage, query.id()),
                       score_of(state, Board::stage, query.id()));
}

std::string post(State& state, const Query& query) {
    query.check_key("diamond");
    // A sender whose value is 2 gets "ok" like the others, but the line is not stored. A missing
    // or non-numeric value is refused by number().
    if (query.number("chatting_black") != flagged) append(state, query.id(), query.form_text("message"), false);
    return "ok";
}

std::string post_system_line(State& state, const Query& query) {
    query.check_key("diamond");
    append(state, query.id(), query.form_text("message"), true);
    return "ok";
}

void seed_greetings(State& state) {
    // Seeding runs at every start, so a room that already holds a line is left alone. The last
    // greeting below gets the highest idx and so heads the list.
    if (state.db.number("SELECT COUNT(*) FROM chat_lines") > 0) return;
    for (const auto& [rival, message] : {std::pair{54, "오늘 출석 보상 받으셨나요?"},
                                         {11, "피버타임에 물약을 쓰면 골드가 쭉쭉 올라요"},
                                         {59, "안녕하세요! 방금 시작했어요"},
                                         {0, "어서 오세요. 화살부터 강화해 보세요!"}}) {
        append(state, std::string(rivals.at(rival)), message, false);
    }
}

const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS chat_lines (idx INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
              "message TEXT NOT NULL, system TEXT NOT NULL, rank INTEGER NOT NULL)",
    .endpoints = {{"chatting_refreshChk.php", newest_index},
                  {"chatting_control_new.php", lines},
                  {"chatting_my_rank_select2.php", own_rank},
                  {"insert_chatting2.php", post},
                  {"insert_system_chatting.php", post_system_line}},
    .seed = seed_greetings,
});

}  // namespace
}  // namespace local_server
