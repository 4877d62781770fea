/*
 * Loads the sounds and assembles the features in the constructor, so that launch only has to load
 * the title scene.
 */
#include "app/game.h"

#include "app/assembly.h"
#include "core/scenes.h"
#include "core/sound_manager.h"

namespace app {

Game::Game(engine::Stage& stage, std::uint64_t seed, base::DateTime date) : runtime_(stage, seed, date) {
    core::SoundManager::load_sources();
    assemble(runtime_);
}

void Game::launch() {
    runtime_.load_scene_now(core::scenes::title);
}

}  // namespace app
