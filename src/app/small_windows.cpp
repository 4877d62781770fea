#include "menu/small_windows.h"

#include "app/assembly.h"
#include "core/scenes.h"

namespace app {

// The options and the advertisements put the first two behind their menu buttons. No button opens the third.
void assemble_small_windows(engine::Runtime& game) {
    game.add_to_scene(core::scenes::play, [](engine::Scene& scene) {
        scene.add<menu::TabControler5>(scene.mount("menu/OptionsFrame.qml"));
        scene.add<menu::TabControler6>(scene.mount("menu/FreeGemsWindow.qml"));
        scene.add<menu::TabControler7>(scene.mount("menu/ComingShopsWindow.qml"));
    });
}

}  // namespace app
