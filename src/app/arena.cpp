/*
 * Builds the arena scene in one go: the root layout first, then the multipliers and the info bar
 * inside it, and last PvpScene.
 */
#include "app/assembly.h"
#include "core/scenes.h"
#include "modes/arena/multipliers.h"
#include "modes/arena/pvp_scene.h"
#include "modes/combat/layers.h"

namespace app {

void assemble_arena(engine::Runtime& game) {
    game.add_to_scene(core::scenes::arena, [](engine::Scene& scene) {
        using namespace arena;
        scene.add_sprite({.image = "background/arena", .layer = combat::layer::background});
        const engine::Widget root = scene.mount("modes/arena/ArenaScene.qml");
        scene.mount("core/ExitPopup.qml");
        scene.add<Multipliers>(scene.mount("modes/arena/Multipliers.qml", root));
        auto& bar = scene.add<pvp_infoButton>(scene.mount("modes/arena/InfoBar.qml", root));
        // PvpScene takes references to allow_pvp and the bar, so both are added before it; the
        // nested add runs first.
        scene.add<PvpScene>(root, scene.add<allow_pvp>(root), bar);
    });
}

}  // namespace app
