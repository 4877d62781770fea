/*
 * Adds the guide quest window to the hub; its opener lies in the MenuScene layout, which must be
 * mounted first.
 */
#include "app/assembly.h"
#include "core/scenes.h"
#include "quests/guide_quest_con.h"

namespace app {

void assemble_quests(engine::Runtime& game) {
    game.add_to_scene(core::scenes::hub, [](engine::Scene& scene) {
        scene.add<quests::guide_quest_con>(scene.mount("quests/GuideWindow.qml"), scene.widget("MenuScene/openWindow"));
    });
}

}  // namespace app
