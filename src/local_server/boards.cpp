// The five ranking boards, and the reports that feed them.

#include "local_server/boards.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "local_server/rivals.h"

namespace local_server {
namespace {

using Answer = decltype(Endpoint::answer);

// Cuts the lists only; rank_of counts the whole board, so a player's own rank can be larger.
constexpr std::int64_t listed_players = 50;

// A row is a pattern over {0} the rank, {1} the name and {2} the score.
struct Layout {
    std::string_view row;
    std::string_view between_rows;
};
constexpr Layout comma_lines{"{0},{1},{2}", "\n"};

// These numbers are stored in the board column, so renumbering the enumerators would hand saved
// scores to other boards.
std::int64_t number_of(Board board) {
    return static_cast<std::int64_t>(board);
}

// With comma_lines, rank 3, the name "a,b" and score 120 give "3,a，b,120". A pattern may leave
// arguments out: "{0}" yields the rank alone.
std::string row_text(std::string_view pattern, std::int64_t rank, const std::string& id, std::string_view score) {
    // A full-width comma looks the same and divides nothing.
    return fmt::format(fmt::runtime(pattern), rank, base::replace_all(without_markers(id), ",", "，"), score);
}

Answer best_players(Board board, Layout layout = comma_lines) {
    return [=](State& state, const Query&) {
        std::vector<std::string> rows;
        // Equal scores are listed by rowid, the earlier entry first. rank_of breaks ties in the
        // same way, and the two must change together, or a player's own rank would disagree with
        // the list.
        for (const auto& row :
             state.db.run("SELECT id, score FROM board_scores WHERE board = ? ORDER BY score DESC, rowid LIMIT ?",
                          {number_of(board), listed_players})) {
            rows.push_back(row_text(layout.row, std::ssize(rows) + 1, row[0], row[1]));
        }
        return base::join(rows, layout.between_rows);
    };
}

// A player without a row is answered too, with the default of score_of and a rank behind all who
// share it. Nothing is written.
Answer own_row(Board board, std::string_view pattern = comma_lines.row) {
    return [=](State& state, const Query& query) {
        const std::string id = query.id();
        return row_text(pattern, rank_of(state, board, id), id, std::to_string(score_of(state, board, id)));
    };
}

// `signed_by` is the parameter that the key digests.
Answer report(Board board, const std::string& score, const std::string& signed_by, decltype(set_score)* keep) {
    return [=](State& state, const Query& query) {
        query.check_key(signed_by);
        // shown_name throws before anything is kept, so a name that would print as nothing never
        // enters a board this way.
        keep(state, board, shown_name(query.id()), query.number(score));
        return "ok";
    };
}

// The rivals' scores fall by a constant ratio, so that a player passes one every so often from the first hour on.
void seed_rivals(State& state) {
    struct Spread {
        Board board;
        double best;
        double worst;
    };
    for (const auto& [board, best, worst] :
         {Spread{Board::gold, 2.71828e18, 31'400}, Spread{Board::passive, 66, 2}, Spread{Board::arrow, 236, 3},
          Spread{Board::tower, 5420, 3}, Spread{Board::stage, 5730, 4}}) {
        for (std::size_t place = 0; place < rivals.size(); ++place) {
            // Runs from 0 for the first rival to 1 for the last. It needs at least two rivals,
            // since one alone would divide 0 by 0.
            const double share = static_cast<double>(place) / (rivals.size() - 1);
            // Halfway down the passive board this gives 66 * (2 / 66)^0.5, about 11, where a
            // straight line would give 34.
            const std::int64_t score = std::llround(best * std::pow(worst / best, share));
            // Raising instead of setting means that seeding again never lowers a score that is
            // already higher.
            raise_score(state, board, std::string(rivals[place]), score);
        }
    }
}

// The primary key is what the ON CONFLICT in set_score relies on. The stage board divides by
// "[comma**]" and "[line**]", which is why without_markers has to take these out of names.
const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS board_scores "
              "(board INTEGER NOT NULL, id TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (board, id))",
    .endpoints =
        {
            {"quorvel_allow_rank_insert.php", report(Board::gold, "money", "money", set_score)},
            {"allow_rank_select_2.php", best_players(Board::gold)},
            {"allow_my_rank_select_2.php", own_row(Board::gold, "{0}")},
            {"quorvel_allow_rank_insert2.php", report(Board::passive, "quorvel_lv", "quorvel_lv", set_score)},
            {"allow_rank_select2.php", best_players(Board::passive)},
            {"allow_my_rank_select2.php", own_row(Board::passive)},
            {"quorvel_allow_rank_insert3.php", report(Board::arrow, "allow_lv", "allow_lv", set_score)},
            {"allow_rank_select3.php", best_players(Board::arrow)},
            {"allow_my_rank_select3.php", own_row(Board::arrow)},
            {"allow_boss_all_rank_select.php", best_players(Board::tower)},
            {"allow_boss_my_rank_select.php", own_row(Board::tower, "{0},{2}")},
            {"insert_myRank.php", report(Board::stage, "mode1_stage", "diamond", set_score)},
            {"allow_mode1_all_rank_select.php", best_players(Board::stage, {"{1}[comma**]{2}", "[line**]"})},
            {"allow_mode1_my_rank_select.php", own_row(Board::stage, "{0}[comma**]{2}")},
        },
    .seed = seed_rivals,
});

}  // namespace

// Overwrites even a higher score. The update keeps the row and its rowid, and with it the player's
// place among equals; a REPLACE would move them to the end.
void set_score(State& state, Board board, const std::string& id, std::int64_t score) {
    state.db.run("INSERT INTO board_scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = excluded.score",
                 {number_of(board), id, score});
}

// Never lowers a score. For a player without a row the default of score_of counts as the old
// score, so raising to 0 stores 1 on any board but gold.
void raise_score(State& state, Board board, const std::string& id, std::int64_t score) {
    set_score(state, board, id, std::max(score, score_of(state, board, id)));
}

std::int64_t score_of(State& state, Board board, const std::string& id) {
    const auto score =
        state.db.text("SELECT score FROM board_scores WHERE board = ? AND id = ?", {number_of(board), id});
    return base::parse<std::int64_t>(score).value_or(board == Board::gold ? 0 : 1);
}

// One more than the number of rows ahead: those with a higher score, and equal ones entered
// earlier. Among 9, 5, 5, 1 the second 5 is third. For a player without a row the inner SELECT is
// NULL and IFNULL puts all equals ahead, so a default score of 1 comes fifth there.
std::int64_t rank_of(State& state, Board board, const std::string& id) {
    return 1 + state.db.number(
                   "SELECT COUNT(*) FROM board_scores WHERE board = ?1 AND (score > ?3 OR score = ?3 AND "
                   "IFNULL(rowid < (SELECT rowid FROM board_scores WHERE board = ?1 AND id = ?2), 1))",
                   {number_of(board), id, score_of(state, board, id)});
}

// Refuses an id made of nothing but markers, such as "[line**]". Any other comes back unchanged,
// markers included, as a reference to the caller's own string.
const std::string& shown_name(const std::string& id) {
    if (without_markers(id).empty()) throw Refusal("the id is empty");
    return id;
}

std::string without_markers(std::string text) {
    // Taking one out can join its neighbours into another.
    for (std::size_t before = 0; std::exchange(before, text.size()) != text.size();) {
        // "[line[comma**]**]" loses its middle in the first pass and becomes "[line**]", which the
        // second pass removes. The loop ends once a pass leaves the length as it was.
        for (const char* marker : {"\n", "\r", "[BACKSLASH]", "[rowdivide]", "[line**]", "[comma**]"}) {
            text = base::replace_all(text, marker, "");
        }
    }
    return text;
}

}  // namespace local_server
