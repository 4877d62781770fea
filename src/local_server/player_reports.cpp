// What games report of their players' progress and of the event games.

#include "local_server/feature.h"

namespace local_server {
namespace {

// Nothing reads these, so they are checked and not kept.
Endpoint log_signed_by(const std::string& path, const std::string& parameter) {
    return {path, [parameter](State&, const Query& query) {
                query.check_key(parameter);
                return "ok";
            }};
}

std::string keep_support_units(State& state, const Query& query) {
    query.check_key("dia");
    for (const std::string unit : {"girl1", "girl2", "tank", "fly"}) {
        state.db.run("INSERT OR REPLACE INTO support_units VALUES (?, ?, ?, ?)",
                     {query.id(), unit, query.number(unit), query.number(unit + "_lv")});
    }
    return "ok";
}

const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS support_units (id TEXT NOT NULL, unit TEXT NOT NULL, "
              "owned INTEGER NOT NULL, level INTEGER NOT NULL, PRIMARY KEY (id, unit))",
    .endpoints = {log_signed_by("quorvel_insert_trackingInfo2.php", "dia"),
                  log_signed_by("quorvel_event1_lotto_trk.php", "ticket_now_cnt"),
                  log_signed_by("quorvel_event2_game_trk.php", "ticket_now_cnt"),
                  {"quorvel_insert_petinfo.php", keep_support_units}},
});

}  // namespace
}  // namespace local_server
