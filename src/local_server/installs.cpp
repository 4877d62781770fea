// The log of recommended games that players installed.

#include "local_server/feature.h"

namespace local_server {
namespace {

std::string track_install(State& state, const Query& query) {
    query.check_key("package");
    // The values are bound by position, so their order must follow the columns of the schema
    // below. The table has no primary key, so a repeated report adds another row.
    state.db.run("INSERT INTO installs VALUES (?, ?, ?, ?)",
                 {query.id(), query.text("package"), query.text("ip"), state.now().format()});
    return "ok";
}

const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS installs (id TEXT, package TEXT, ip TEXT, reported TEXT)",
    .endpoints = {{"dwload_trk.php", track_install}},
});

}  // namespace
}  // namespace local_server
