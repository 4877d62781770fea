/*
 * Adds the gold target mode to the play scene: the shooter, the board and the fever windows. The
 * mode lies ready but waits for GameSystem's startMode2 signal, so core must have added GameSystem
 * before this builder runs.
 */
#include "app/assembly.h"
#include "core/game_system.h"
#include "core/scenes.h"
#include "core/selling.h"
#include "core/small_objects.h"
#include "modes/gold_target/allow.h"
#include "modes/gold_target/fever.h"
#include "modes/gold_target/target.h"

namespace app {

void assemble_gold_target(engine::Runtime& game) {
    game.add_to_scene(core::scenes::play, [](engine::Scene& scene) {
        using namespace gold_target;
        // Hidden from the start, since the scene also serves when this mode is not on.
        auto& shooter = scene.add<allow>(scene.add_sprite({.name = "grp_allow", .visible = false}));
        auto& board = scene.add<target>(scene.add_sprite(target::board()));
        const engine::Widget fever = scene.mount("modes/gold_target/Fever.qml");
        const engine::Widget windows = scene.mount("modes/gold_target/FeverWindows.qml");
        scene.add<FiverTime_controler>(fever, windows);
        // Both controllers work on the same two layouts, so a renamed widget can affect either.
        scene.add<fever_auto>(fever, windows);
        core::bt_open_close(windows.child("win_unlimit"), scene.widget("noads_bt3"), windows.child("close_win"));
        core::sell(windows.child("buyBt_package4_bt3"), "package_fever_inf");

        // The board is shown before the shooter starts.
        scene.get<core::GameSystem>().startMode2.connect([&shooter, &board] {
            board.sprite().show();
            shooter.startScene();
        });
    });
}

}  // namespace app
