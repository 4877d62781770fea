// The boss towers: each player's highest floor, and when the daily, weekly and monthly towers start over.

#include <fmt/core.h>

#include "local_server/boards.h"

namespace local_server {
namespace {

// True at the player's first request of each date.
bool starts_over(State& state, const Query& query, const std::string& tower) {
    state.db.run("INSERT INTO tower_resets VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET date = ?3 WHERE date <> ?3",
                 {query.id(), tower, state.now().date()});
    return state.db.changes() > 0;
}

std::string period_resets(State& state, const Query& query) {
    query.check_key("boss_stage_now");
    const bool friday = state.now().weekday() == base::Weekday::friday;
    const bool first_of_month = state.now().day() == 1;
    return fmt::format("{},{},{},{},{}", starts_over(state, query, "daily"),
                       friday && starts_over(state, query, "weekly"), friday,
                       first_of_month && starts_over(state, query, "monthly"), first_of_month);
}

std::string record_frontier(State& state, const Query& query) {
    query.check_key("boss_stage_now");
    raise_score(state, Board::tower, query.id(), query.number("boss_stage_now"));
    return "ok";
}

const Registration registration({
    .schema =
        "CREATE TABLE IF NOT EXISTS tower_resets (id TEXT, tower TEXT, date TEXT NOT NULL, PRIMARY KEY (id, tower))",
    .endpoints = {{"quorvel_mission_top4.php", period_resets}, {"quorvel_insert_maxstage.php", record_frontier}},
});

}  // namespace
}  // namespace local_server
