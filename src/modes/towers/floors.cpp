/*
 * Holds the fought floor within the towers and reports the frontier to the server.
 */
#include "modes/towers/floors.h"

#include <algorithm>

#include "core/request.h"
#include "player/keys.h"

namespace towers {

int current_floor() {
    return std::clamp(keys::clk_now_stage.get(), 1, last_floor);
}

engine::PendingReply send_frontier(std::string_view path) {
    const int frontier = keys::max_stage.get();
    // One read serves both the field and key(), so they agree.
    return core::Request(path).id().add("boss_stage_now", frontier).key(frontier).send();
}

void insertMaxStage() {
    send_frontier("quorvel_insert_maxstage.php");
}

}  // namespace towers
