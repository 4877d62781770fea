#include "app/assembly.h"
#include "core/scenes.h"
#include "modes/combat/layers.h"
#include "modes/dungeons/elements/menu.h"

namespace app {

void assemble_elements(engine::Runtime& game) {
    game.add_to_scene(core::scenes::element_dungeon_menu, [](engine::Scene& scene) {
        scene.add_sprite({.image = "background/dragon_hall", .layer = combat::layer::background});
        scene.add<elements::dungen_menu_con>(scene.mount("modes/dungeons/elements/ElementMenu.qml"));
    });
}

}  // namespace app
