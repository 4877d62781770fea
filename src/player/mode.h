#pragma once

#include "player/keys.h"

namespace player {

// What the player is playing. The main play scene runs the first two.
enum class Mode { none, stages, gold_target, arena, tower, water_dungeon };

inline Mode mode() {
    return Mode{keys::mode_now.get()};
}

inline void set_mode(Mode mode) {
    keys::mode_now.set(static_cast<int>(mode));
}

}  // namespace player
