// The attendance calendar: one stamp for each date on which a player comes. A missed day loses nothing.

#include <fmt/core.h>

#include "local_server/feature.h"

namespace local_server {
namespace {

constexpr int calendar_days = 28;

std::string attend(State& state, const Query& query) {
    query.check_key("ticket_cnt");
    state.db.run(
        "INSERT INTO attendance VALUES (?1, ?2, 1) "
        "ON CONFLICT DO UPDATE SET date = ?2, day = day % ?3 + 1 WHERE date < ?2",
        {query.id(), state.now().date(), std::int64_t{calendar_days}});
    const bool due = state.db.changes() > 0;
    return fmt::format("{},{}", due, state.db.number("SELECT day FROM attendance WHERE id = ?", {query.id()}));
}

const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS attendance (id TEXT PRIMARY KEY, date TEXT NOT NULL, day INTEGER NOT NULL)",
    .endpoints = {{"quorvel_attend_chk_get.php", attend}},
});

}  // namespace
}  // namespace local_server
