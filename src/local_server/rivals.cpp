/*
 * Enters the made-up rivals into the players table whenever a server starts, skipping rows that
 * clash with ones already there.
 */
#include "local_server/rivals.h"

#include "local_server/feature.h"

namespace local_server {
namespace {

void reserve_names(State& state) {
    for (const std::string_view name : rivals) {
        state.db.run("INSERT OR IGNORE INTO players VALUES (?, ?)", {std::string(name), state.now().format()});
    }
}

const Registration registration({.seed = reserve_names});

}  // namespace
}  // namespace local_server
