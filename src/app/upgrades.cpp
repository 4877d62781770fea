/*
 * Fills the play scene with the upgrade, collection and promotion windows. The first two are also
 * registered with the button handler as windows 1 and 3, after their controllers are added.
 */
#include "app/assembly.h"
#include "core/button_click.h"
#include "core/scenes.h"
#include "growth/upgrades/collection.h"
#include "growth/upgrades/promotion.h"
#include "growth/upgrades/upgrade_rows.h"
#include "growth/upgrades/upgrade_window.h"

namespace app {

void assemble_upgrades(engine::Runtime& game) {
    game.add_to_scene(core::scenes::play, [](engine::Scene& scene) {
        using namespace growth;
        const engine::Widget window1 = scene.mount("growth/upgrades/UpgradeWindow.qml");
        scene.add<TabControler>(window1);
        scene.add<GameUpgradeTab1>(window1, scene.mount("growth/upgrades/UpgradeAlerts.qml"));
        // The pointer bc is dereferenced here, so it must be set before this builder runs.
        core::buttonClick::bc->add_window(1, window1);

        const engine::Widget window3 = scene.mount("growth/upgrades/CollectionWindow.qml");
        const auto& book = scene.add<TabControler3>(window3);
        // Pairs each tab widget with its kind: window_tab1 gets the passives and window_tab2 the
        // arrows, both with the same book.
        for (const auto& [tab, kind] : {std::pair{"window_tab1", GameCollectionTab1::Kind::passives},
                                        std::pair{"window_tab2", GameCollectionTab1::Kind::arrows}}) {
            scene.add<GameCollectionTab1>(window3.child(tab), kind, book);
        }
        core::buttonClick::bc->add_window(3, window3);

        scene.add<quorvel_incre>(scene.mount("growth/upgrades/PromotionWindow.qml"));
    });
}

}  // namespace app
