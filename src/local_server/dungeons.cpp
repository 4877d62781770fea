// The dungeons' daily tickets, and the logs of the element dungeons, of which nothing is kept.

#include "local_server/feature.h"

namespace local_server {
namespace {

// Each dungeon has a mark of its own, so one claim never uses up another.
Endpoint daily_tickets(const std::string& path) {
    return {path, [path](State& state, const Query& query) -> std::string {
                query.check_key("ticket_cnt");
                state.db.run(
                    "INSERT INTO daily_tickets VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET date = ?3 WHERE date < ?3",
                    {query.id(), path, state.now().date()});
                return state.db.changes() > 0 ? "true" : "false";
            }};
}

Endpoint log(const std::string& path, const std::string& digested) {
    return {path, [digested](State&, const Query& query) -> std::string {
                query.check_key(digested);
                return "ok";
            }};
}

const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS daily_tickets "
              "(id TEXT NOT NULL, dungeon TEXT NOT NULL, date TEXT NOT NULL, PRIMARY KEY (id, dungeon))",
    .endpoints = {daily_tickets("quorvel_chk_dun1_ticket_get.php"), daily_tickets("quorvel_chk_dun2_ticket_get.php"),
                  daily_tickets("quorvel_chk_dun3_ticket_get.php"),
                  daily_tickets("quorvel_chk_cho_dun1_ticket_get2.php"),
                  log("quorvel_allow_dun1_make_trk.php", "ticket_cnt"),
                  log("quorvel_allow_dun2_make_trk.php", "ticket_cnt"),
                  log("quorvel_allow_dun1_play_trk.php", "now_ticket_cnt"),
                  log("quorvel_allow_dun2_play_trk.php", "now_ticket_cnt"),
                  log("dun3_garchar_insert.php", "dungeon3_garchar_cnt")},
});

}  // namespace
}  // namespace local_server
