/*
 * Passes control straight on to another scene as soon as its own starts, in one case after an
 * analytics event.
 */
#include "core/relays.h"

#include "core/scenes.h"
#include "engine/runtime.h"
#include "services/analytics.h"

namespace core {

void Relay::start() {
    engine::load_scene(next_scene_);
}

OptimScene::OptimScene(engine::Widget root) : Relay(root, scenes::play) {}

void OptimScene::start() {
    services::analytics().send_event("OptimScene", "Optim start() call");
    Relay::start();
}

}  // namespace core
