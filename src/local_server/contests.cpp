// The boards of the two contests: best damage, HP and defence.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "local_server/feature.h"
#include "local_server/rivals.h"

namespace local_server {
namespace {

// Values are numbers of any length, kept as digits without leading zeros: the longer is the larger.
constexpr const char* best_first = "ORDER BY length(value) DESC, value DESC, id";

std::string digits(const Query& query, const std::string& name) {
    const std::string text = query.text(name);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        throw Refusal(name + " must be a whole number");
    }
    return text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
}

void record(State& state, const std::string& board, const std::string& id, const std::string& value) {
    state.db.run("INSERT OR REPLACE INTO contest_records VALUES (?, ?, ?)", {board, id, value});
}

// The best is kept, because a restored device begins again at 0. The ban state that it may send is not believed.
std::string insert_damage(State& state, const Query& query) {
    query.check_key("fri_mode1");
    const std::string value = digits(query, "fri_mode1");
    const std::string best =
        state.db.text("SELECT value FROM contest_records WHERE board = 'damage' AND id = ?", {query.id()});
    if (std::pair(value.size(), value) > std::pair(best.size(), best)) record(state, "damage", query.id(), value);
    return "ok";
}

std::string insert_toughness(State& state, const Query& query) {
    query.check_key("fri_mode2_1");
    record(state, "hp", query.id(), digits(query, "fri_mode2_1"));
    record(state, "defence", query.id(), digits(query, "fri_mode2_2"));
    return "ok";
}

Endpoint own_line(std::string path, std::string board) {
    return {std::move(path), [board](State& state, const Query& query) {
                return state.db.text(
                    fmt::format("SELECT place || ',' || value FROM (SELECT id, value, row_number() "
                                "OVER ({}) AS place FROM contest_records WHERE board = ?) WHERE id = ?",
                                best_first),
                    {board, query.id()});
            }};
}

Endpoint list(std::string path, std::string board) {
    return {std::move(path), [board](State& state, const Query&) {
                const std::string sql =
                    fmt::format("SELECT id, value FROM contest_records WHERE board = ? {} LIMIT 50", best_first);
                std::vector<std::string> lines;
                for (base::Database::Row row : state.db.run(sql, {board})) {
                    // A name must not pass for a field or a line of its own.
                    std::ranges::replace_if(
                        row[0], [](char letter) { return letter == ',' || letter == '\n'; }, ' ');
                    lines.push_back(base::join(row));
                }
                return base::join(lines, "\n");
            }};
}

// The rivals are spread evenly over the powers of ten between a beginner and a hero near the top.
void seed_rivals(State& state) {
    struct Spread {
        const char* board;
        double weakest;
        double strongest;
    };
    for (const Spread& spread : {Spread{"damage", 1.2, 29.4}, {"hp", 2.1, 20.3}, {"defence", 0.8, 19.6}}) {
        for (std::size_t place = 0; place < rivals.size(); ++place) {
            const double share = static_cast<double>(place) / (rivals.size() - 1);
            const double value = std::pow(10, std::lerp(spread.strongest, spread.weakest, share));
            state.db.run("INSERT OR IGNORE INTO contest_records VALUES (?, ?, ?)",
                         {spread.board, std::string(rivals[place]), fmt::format("{:.0f}", value)});
        }
    }
}

const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS contest_records "
              "(board TEXT NOT NULL, id TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (board, id))",
    .endpoints = {{"allow_frimd1_myrank_insert.php", insert_damage},
                  {"allow_frimd1_myrank_insert2.php", insert_damage},
                  own_line("allow_frimd1_my_rank_select.php", "damage"),
                  list("allow_frimd1_all_rank_select.php", "damage"),
                  {"allow_frimd2_myrank_insert.php", insert_toughness},
                  own_line("allow_frimd2_my_rank_select.php", "hp"),
                  list("allow_frimd2_all_rank_select.php", "hp"),
                  own_line("allow_frimd2_2_my_rank_select.php", "defence"),
                  list("allow_frimd2_2_all_rank_select.php", "defence")},
    .seed = seed_rivals,
});

}  // namespace
}  // namespace local_server
