/*
 * Adds the relic windows to the play scene, with three controllers on one layout.
 */
#include "app/assembly.h"
#include "core/scenes.h"
#include "growth/relics/relic_window.h"

namespace app {

void assemble_relics(engine::Runtime& game) {
    game.add_to_scene(core::scenes::play, [](engine::Scene& scene) {
        using namespace relics;
        const engine::Widget windows = scene.mount("growth/relics/RelicWindows.qml");
        // RelicDraw is added first, as the inner call, because RelicWindow keeps to it for its
        // draws.
        scene.add<RelicWindow>(windows, scene.add<RelicDraw>(windows));
        scene.add<artifact_set_contrl>(windows.child("package_arti_window"));
    });
}

}  // namespace app
