/*
 * Adds the equipment side of the play scene: the enhancement tab, the information window with its
 * accessory panel, and the warehouse. The first two are built with the scene, except for the
 * panel, which is built from the window's opening callback. Code that looks for EquipmentPanel
 * must therefore allow for its absence.
 */
#include "app/assembly.h"
#include "core/button_click.h"
#include "core/scenes.h"
#include "growth/accessories/accessory_controler.h"
#include "growth/accessories/enhance_window.h"
#include "growth/accessories/equipment_panel.h"
#include "growth/accessories/step_window.h"
#include "growth/equipment/item_dra_img.h"
#include "growth/equipment/myinfo.h"
#include "growth/equipment/pass_item_con.h"
#include "growth/equipment/upgrade_tab3.h"
#include "growth/equipment/warehouse.h"

namespace app {
namespace {

using namespace accessories;
using namespace equipment;
using engine::Scene;
using engine::Widget;

void enhancement_tab(Scene& scene) {
    const Widget window1 = scene.widget("window1");
    scene.mount("growth/equipment/EquipmentTab.qml", window1.child("upgrade_tab3"));
    // AttemptWindow is added first, as the inner call, because the tab controller takes a
    // reference to it.
    scene.add<GameUpgradeTab3>(window1, scene.add<AttemptWindow>(scene.mount("growth/equipment/AttemptWindow.qml")));
}

void equipment_panel(Scene& scene, const Widget& page) {
    const Widget panel = scene.mount("growth/accessories/EquipmentPanel.qml", page);
    // Mounted on the scene and not on the page, so these windows are no children of the panel that
    // opens them.
    const Widget windows = scene.mount("growth/accessories/AccessoryWindows.qml");
    // StepWindow and GuaranteeOffer work on this same widget, the one as part of its steps and the
    // other as its controller.
    const Widget offer = windows.child("win_cho6_iap1");
    auto& enhancement = scene.add<EnhanceWindow>(windows.child("buyMessageWin1"));
    auto& steps = scene.add<StepWindow>(windows.child("buyMessageTr1Win"), offer, windows.child("win_sys_message"));
    scene.add<GuaranteeOffer>(offer);
    scene.add<EquipmentPanel>(panel);
    scene.add<item_draIMG>(panel);
    // Comes after the enhancement and step windows, which it is handed by reference.
    scene.add<accessory_controler>(panel, enhancement, steps, windows.child("win_help"));
    scene.add<pass_item_con>(scene.mount("growth/equipment/PassWindow.qml"), panel.child("bt_enhence_pass"));
}

void equipment_window(Scene& scene) {
    const Widget window8 = scene.mount("growth/equipment/MyInfoWindow.qml");
    scene.add<myinfoControler>(window8);
    scene.add<myinfo_total>(window8.child("tabSub_win2"));
    // The panel and its windows are many widgets, so they wait for the first opening.
    core::buttonClick::bc->add_window(9, window8, [&scene, window8] {
        // The lookup makes this happen once: the first opening finds no panel and builds it, and
        // later ones find it and do nothing. The scene is held by reference and the window as a
        // handle.
        if (!scene.find<EquipmentPanel>()) equipment_panel(scene, window8.child("tabSub_win1"));
    });
}

}  // namespace

void assemble_equipment(engine::Runtime& game) {
    game.add_to_scene(core::scenes::play, [](Scene& scene) {
        enhancement_tab(scene);
        equipment_window(scene);
        scene.add<changgoControler>(scene.mount("growth/equipment/Warehouse.qml"));
    });
}

}  // namespace app
