/*
 * Builds the menu of the beginner dungeons and the two runs, gold and road, each as a scene of its
 * own. Every builder lays down a background sprite, mounts its layouts and then adds controllers,
 * those that others refer to first.
 */
#include "app/assembly.h"
#include "core/scenes.h"
#include "menu/video_offers.h"
#include "modes/combat/layers.h"
#include "modes/dungeons/beginner/gold_run.h"
#include "modes/dungeons/beginner/menu.h"
#include "modes/dungeons/beginner/road_run.h"

namespace app {
namespace {

using namespace beginner;
using engine::Scene;
using engine::Widget;

void dungeon_menu(Scene& scene) {
    scene.add_sprite({.image = "background/glade", .layer = combat::layer::background});
    // The gates are the parent of both window layouts, so they are mounted before them.
    const Widget gates = scene.mount("modes/dungeons/beginner/BeginnerMenu.qml");
    const Widget gold = scene.mount("modes/dungeons/beginner/GoldWindows.qml", gates);
    const Widget road = scene.mount("modes/dungeons/beginner/RoadWindows.qml", gates);
    auto& gold_window = scene.add<GoldWindow>(gold);
    scene.add<get_ticket_2>(gold);
    scene.add<bt_get_ticket>(gold);
    auto& road_window = scene.add<RoadWindow>(road);
    scene.add<SoulGemWorkshop>(road);
    scene.add<cho_dun4_package_effect>(road);
    // The menu controller works on the two windows by reference, which is why it comes after them.
    scene.add<dungen2_menu_con>(gates, gold_window, road_window);
}

void gold_dungeon(Scene& scene) {
    scene.add_sprite({.image = "background/vault", .layer = combat::layer::background});
    const Widget root = scene.mount("modes/dungeons/beginner/GoldRun.qml");
    const auto& offers = scene.add<menu::bt_show_passive>(scene.mount("menu/RunBonuses.qml", root));
    // The nested add runs first, so dungeon_cho1 exists, with its bonus offers, by the time
    // touCh_icon is given a reference to it.
    scene.add<touCh_icon>(scene.add<dungeon_cho1>(root, offers));
}

void beginners_road(Scene& scene) {
    scene.add_sprite({.image = "background/night_road", .layer = combat::layer::background});
    // The hero is a sprite with a controller around it; allow_cho2 gets that controller and not
    // the bare sprite.
    auto& hero = scene.add<core::SpriteAni_quorvel>(scene.add_sprite({.name = "obj_man", .at = {-6.2f, -2.5f}}));
    scene.add<allow_cho2>(scene.mount("modes/dungeons/beginner/RoadRun.qml"), hero);
}

}  // namespace

void assemble_beginner(engine::Runtime& game) {
    game.add_to_scene(core::scenes::beginner_dungeon_menu, dungeon_menu);
    game.add_to_scene(core::scenes::gold_dungeon, gold_dungeon);
    game.add_to_scene(core::scenes::beginners_road, beginners_road);
}

}  // namespace app
