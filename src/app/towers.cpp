/*
 * Builds the tower menu and the tower fights. The menu has its own builder, while the fixed tower
 * and those from period_towers share one template that varies the controller type and its extra
 * arguments. Both paths end by tying a controller to a newly mounted wallet widget.
 */
#include "app/assembly.h"
#include "core/hub_wallet.h"
#include "core/scenes.h"
#include "menu/progress_board.h"
#include "modes/combat/layers.h"
#include "modes/towers/boss_menu_scene.h"
#include "modes/towers/boss_scene.h"

namespace app {
namespace {

using namespace towers;
using engine::Scene;
using engine::Widget;

void tower_menu(Scene& scene) {
    scene.add_sprite({.image = "towers/outside", .layer = combat::layer::background});
    const Widget root = scene.mount("modes/towers/TowerMenu.qml");
    const Widget rankWin = scene.mount("menu/ProgressBoard.qml", root);
    scene.add<menu::top_rankControler>(rankWin, menu::tower_board);
    // The renames come before bossMenuScene is added, so it receives the board with these names in
    // place.
    rankWin.set_name("rankWin");
    rankWin.child("close_rank").set_name("bt_rank_closeBt");
    core::follow_hub_wallet(scene.add<bossMenuScene>(root, rankWin), scene.mount("core/HubWallet.qml"));
    scene.add<top_mission_con>(root.child("top_mission_con"));
}

template <class Fight, class... Arguments>
void fight(Scene& scene, const Arguments&... arguments) {
    auto& controller = scene.add<Fight>(scene.mount("modes/towers/TowerFight.qml"), arguments...);
    core::follow_hub_wallet(controller, scene.mount("core/HubWallet.qml"));
}

}  // namespace

void assemble_towers(engine::Runtime& game) {
    game.add_to_scene(core::scenes::tower_menu, tower_menu);
    game.add_to_scene(core::scenes::tower_fight, fight<bossScene>);
    for (const PeriodTower& tower : period_towers()) {
        // The builder keeps a reference to the tower, so the elements of period_towers must
        // outlive the registration.
        game.add_to_scene(tower.scene, [&tower](Scene& scene) { fight<bossScene_period>(scene, tower); });
    }
}

}  // namespace app
