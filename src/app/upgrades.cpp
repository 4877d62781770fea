#include "app/assembly.h"
#include "core/button_click.h"
#include "core/scenes.h"
#include "growth/upgrades/upgrade_rows.h"
#include "growth/upgrades/upgrade_window.h"

namespace app {

void assemble_upgrades(engine::Runtime& game) {
    game.add_to_scene(core::scenes::play, [](engine::Scene& scene) {
        using namespace growth;
        const engine::Widget window1 = scene.mount("growth/upgrades/UpgradeWindow.qml");
        scene.add<TabControler>(window1);
        scene.add<GameUpgradeTab1>(window1, scene.mount("growth/upgrades/UpgradeAlerts.qml"));
        core::buttonClick::bc->add_window(1, window1);
    });
}

}  // namespace app
