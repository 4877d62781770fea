#pragma once

#include "core/events.h"
#include "engine/runtime.h"

namespace app {

// The whole game on a stage: every scene assembled and every signal connected. It begins with `launch`.
// A SaveStore, a Transport, an Audio and a services::Platform must exist for as long as it does.
class Game {
public:
    Game(engine::Stage& stage, std::uint64_t seed, base::DateTime date);

    void launch();
    engine::Runtime& runtime() { return runtime_; }

private:
    core::Events events_;
    engine::Runtime runtime_;
};

}  // namespace app
