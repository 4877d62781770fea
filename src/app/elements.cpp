/*
 * Builds the menu of the element dungeons, their run scenes and the dungeon information window of
 * the hub and play scenes. The menu is generated from the tables of elements and forges, and the
 * runs from run_scenes paired by index with the sceneries here. Widget names are put together from
 * an element's number, so the layouts have to follow the same numbering.
 */
#include <fmt/core.h>

#include "app/assembly.h"
#include "modes/combat/layers.h"
#include "modes/dungeons/dun_select_mune.h"
#include "modes/dungeons/elements/attacked_mtreo.h"
#include "modes/dungeons/elements/dungeon_shop.h"
#include "modes/dungeons/elements/dungeon_windows.h"
#include "modes/dungeons/elements/menu.h"
#include "modes/dungeons/elements/workshops.h"

namespace app {
namespace {

using namespace elements;
using engine::Scene;
using engine::Widget;

// The look of one run scene. The part of an image name after the question mark recolours a shared
// picture, so two scenes can use one background.
struct Scenery {
    const char* background;
    const char* boss;  // who looms behind the field, if anyone
};

// In the order of run_scenes.
constexpr std::array<Scenery, run_scenes.size()> sceneries = {{
    {"background/volcano", nullptr},
    {"background/volcano?high=#14081f&low=#8c1f3a&far=#2e0d24&near=#1e0a1c&ground=#3a2238",
     "icon/wyvern?color=#ff5a3c"},
    {"background/canyon", nullptr},
    {"background/canyon?high=#101f26&low=#3f6b55&far=#33503f&near=#3b3a30&ground=#5c5238",
     "icon/rock-golem?color=#a8d65c"},
}};

void menu(Scene& scene) {
    scene.add_sprite({.image = "background/dragon_hall", .layer = combat::layer::background});
    const Widget gates = scene.mount("modes/dungeons/elements/ElementMenu.qml");
    const Widget windows = scene.mount("modes/dungeons/elements/ElementWindows.qml");
    scene.add<dungen_menu_con>(gates);
    scene.add<dungeon_shop>(scene.mount("modes/dungeons/elements/DungeonShop.qml"));
    // Finds the half of the windows that belongs to an element: number 1 gives "side1", and its
    // gates are "bt_dun1_sub1" for the levels and "bt_dun1_sub2" for the boss.
    const auto side = [&](const Element& element) { return windows.child(fmt::format("side{}", element.number)); };
    for (const Element& element : both_elements) {
        scene.add<LevelWindow>(side(element), element, gates.child(fmt::format("bt_dun{}_sub1", element.number)));
        scene.add<BossWindow>(side(element), element, gates.child(fmt::format("bt_dun{}_sub2", element.number)));
        scene.add<SpiritWorkshop>(side(element), element);
    }
    for (const Forge* forge : {&helmet_forge, &awakening_forge, &armour_forge}) {
        // A forge names its own element, so its window lands on the right side whatever the order
        // of this list.
        scene.add<ForgeWindow>(side(forge->element), *forge);
    }
}

void run(Scene& scene, const RunScene& kind, const Scenery& scenery) {
    scene.add_sprite({.image = scenery.background, .layer = combat::layer::background});
    // A null boss means that nothing is drawn behind the field. Otherwise the boss is added after
    // the background, in the same layer, and kept faint.
    if (scenery.boss) {
        scene.add_sprite({.image = scenery.boss, .height = 380, .at = {0, 0.6f}, .layer = combat::layer::background})
            .set_alpha(0.4f);
    }
    const Widget root = scene.mount("modes/dungeons/elements/MeteorRun.qml");
    auto& hero = scene.add<Runner>(scene.add_sprite({.name = "characterGrp"}), root);
    auto& meteors = scene.add<Meteors>(scene.add_sprite({}), kind.element);
    // The nested add puts MeteorRun in the scene first. It and attacked_mtreo share the same hero,
    // so a hit and the run refer to one Runner.
    scene.add<attacked_mtreo>(hero, scene.add<MeteorRun>(root, kind, hero, meteors));
}

void dungeon_info(Scene& scene) {
    // The window "win_dun_menu" is not mounted here, so the scene must have it already.
    scene.add<dungeons::dun_select_mune>(scene.mount("modes/dungeons/DungeonInfo.qml"), scene.widget("win_dun_menu"));
}

}  // namespace

void assemble_elements(engine::Runtime& game) {
    game.add_to_scene(core::scenes::hub, dungeon_info);
    game.add_to_scene(core::scenes::play, dungeon_info);
    game.add_to_scene(core::scenes::element_dungeon_menu, menu);
    for (std::size_t i = 0; i < run_scenes.size(); ++i) {
        // The index is captured by value because the builder runs long after the loop. It picks
        // the scene and its scenery together, so a new entry in run_scenes needs a row at the same
        // place in sceneries.
        game.add_to_scene(run_scenes[i].number(), [i](Scene& scene) { run(scene, run_scenes[i], sceneries[i]); });
    }
}

}  // namespace app
