#pragma once

#include "engine/runtime.h"

namespace app {

// Each feature has a file in this folder that mounts its layouts, adds its controllers and connects their signals.
// Within a scene, controllers start in the order in which the features are assembled.
void assemble(engine::Runtime& game);

}  // namespace app
