/*
 * Wires the buttons of the element dungeon menu and folds or unfolds the modes under fire and
 * earth. The fold state has no field of its own: is_unfolded() reads it from the visibility of the
 * sub1 widget, and set_unfolded() switches that widget together with its two companions.
 */
#include "modes/dungeons/elements/menu.h"

#include <fmt/core.h>

#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "modes/dungeons/elements/element.h"
#include "modes/dungeons/menu_exit.h"

namespace elements {

dungen_menu_con::dungen_menu_con(engine::Widget root) : Controller(root) {
    for (const int element : {1, 2}) {
        on_click(fmt::format("dungeon{}_bt_click(12)", element), &dungen_menu_con::toggle_modes, element);
    }
    on_click("openWindow_dun3", &dungen_menu_con::show_modes, 0);
    on_click("bt_click(0)", &dungen_menu_con::bt_click, 0);
}

// An index without a case falls out of the switch and does nothing.
void dungen_menu_con::bt_click(int idx) {
    switch (idx) {
        case 0: return dungeons::leave_menu();
        case 1: core::play_button_sound(); return engine::load_scene(core::scenes::fire_dungeon);
        case 6: return core::play_alert_sound();
    }
}

void dungen_menu_con::toggle_fire_modes_alone() {
    core::play_button_sound();
    // Goes straight to set_unfolded(), since show_modes() would fold the earth modes as well.
    set_unfolded(fire.number, !is_unfolded(fire.number));
}

void dungen_menu_con::announce_earth_boss() const {
    core::play_button_sound();
    scene()
        .widget("txt_result_message2")
        .set_text(fmt::format("업데이트 준비중입니다.\n\n입장조건 : 땅의정령 +{}%", earth.spirit_for_boss));
    scene().widget("win_result_message2").show();
}

void dungen_menu_con::toggle_modes(int element) {
    core::play_button_sound();
    // A press on an unfolded element passes 0 and folds it. A press on a folded one passes its
    // number, which also folds the other.
    show_modes(is_unfolded(element) ? 0 : element);
}

void dungen_menu_con::show_modes(int element) {
    for (const int each : {1, 2}) set_unfolded(each, each == element);
}

void dungen_menu_con::set_unfolded(int element, bool unfolded) {
    for (const char* part : {"sub1", "sub2", "modeSel_effect"}) {
        widget(fmt::format("bt_dun{}_{}", element, part)).set_visible(unfolded);
    }
}

bool dungen_menu_con::is_unfolded(int element) const {
    return widget(fmt::format("bt_dun{}_sub1", element)).visible();
}

}  // namespace elements
