// The log of promotion draws.

#include "local_server/feature.h"

namespace local_server {
namespace {

std::string log_draw(State& state, const Query& query) {
    query.check_key("rannum");
    // Values are bound in the column order of the schema below. The ticket text goes into
    // tickets_and_step unparsed, while the roll is read as a number. With no primary key, repeated
    // draws add rows.
    state.db.run(
        "INSERT INTO promotion_draws VALUES (?, ?, ?, ?, ?)",
        {query.id(), state.now().format(), query.number("rannum"), query.text("garchar_result"), query.text("ticket")});
    return "ok";
}

const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS promotion_draws (id TEXT NOT NULL, time TEXT NOT NULL, roll INTEGER NOT "
              "NULL, result TEXT NOT NULL, tickets_and_step TEXT NOT NULL)",
    .endpoints = {{"quorvel_incre_garchar_insert.php", log_draw}},
});

}  // namespace
}  // namespace local_server
