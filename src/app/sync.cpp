/*
 * Connects backup and tracking to the hub and play scenes. In the hub the restore window is added
 * before the handlers that refer to it, and both scenes send userTracking to the same function.
 */
#include "app/assembly.h"
#include "core/menu_controler.h"
#include "core/menu_scene.h"
#include "core/scenes.h"
#include "sync/restore.h"
#include "sync/upload.h"

namespace app {

void assemble_sync(engine::Runtime& game) {
    game.add_to_scene(core::scenes::hub, [](engine::Scene& scene) {
        auto& hub = scene.get<core::MenuScene>();
        auto& restore = scene.add<backup::Restore>(scene.mount("sync/RestoreWindow.qml"));
        hub.chk_package_date.connect([&hub] { backup::chk_package_date(hub); });
        hub.isLoad.connect([&restore] { restore.isLoad(); });
        // Asked afresh at each call, so the answer follows the window's current state.
        hub.holds_back_key = [&restore] { return restore.showing(); };
        hub.userTracking.connect(backup::userTracking);
    });
    game.add_to_scene(core::scenes::play, [](engine::Scene& scene) {
        scene.get<core::menu_controler>().userTracking.connect(backup::userTracking);
    });
}

}  // namespace app
