/*
 * Builds two water dungeon scenes, one with the menu windows and one with the fight. The fight
 * creates its objects in order of dependence: the boss takes the shooter and the HUD, and the
 * system added last takes all three.
 */
#include "app/assembly.h"
#include "core/scenes.h"
#include "modes/combat/layers.h"
#include "modes/dungeons/water/draw_screen.h"
#include "modes/dungeons/water/fight.h"
#include "modes/dungeons/water/spirit_list.h"
#include "modes/dungeons/water/window.h"

namespace app {
namespace {

using namespace water;

void windows(engine::Scene& scene) {
    const engine::Widget root = scene.mount("modes/dungeons/water/WaterWindows.qml");
    // This widget is looked up through the scene, unlike the ones below, which are children of the
    // mounted root.
    scene.add<new_dungen_menu_con>(root, scene.widget("openWindow_dun3"));
    scene.add<dun3_garchar_con>(root.child("win_dun3_garchar"), root);
    scene.add<dun3_garchar_text>(root.child("garcharTable"));
    scene.add<dun3_garchar_item_text>(root.child("win_dun3_item_list"));
}

void fight(engine::Scene& scene) {
    scene.add_sprite({.image = "background/sea_floor", .layer = combat::layer::background});
    const engine::Widget hud = scene.mount("modes/dungeons/water/WaterFight.qml");
    // Kept as a reference because the hero, the boss and the system must all work on this one
    // shooter.
    auto& shooter = scene.add<combat::Shooter>(scene.add_sprite({.name = "allow_mode1"}),
                                               combat::Shooter::Settings{.flight = combat::water_flight});
    combat::add_hero(shooter, {-7, -2});
    auto& boss = scene.add<getDamage_monster_dun3>(scene, shooter, hud);
    scene.add<dun3_system>(hud, shooter, boss);
}

}  // namespace

void assemble_water(engine::Runtime& game) {
    game.add_to_scene(core::scenes::element_dungeon_menu, windows);
    game.add_to_scene(core::scenes::water_dungeon, fight);
}

}  // namespace app
