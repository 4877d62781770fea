#include "modes/dungeons/elements/menu.h"

#include <fmt/core.h>

#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "modes/dungeons/menu_exit.h"

namespace elements {

dungen_menu_con::dungen_menu_con(engine::Widget root) : Controller(root) {
    for (const int element : {1, 2}) {
        on_click(fmt::format("dungeon{}_bt_click(12)", element), &dungen_menu_con::toggle_modes, element);
    }
    on_click("openWindow_dun3", &dungen_menu_con::show_modes, 0);
    on_click("bt_click(0)", dungeons::leave_menu);
}

void dungen_menu_con::toggle_modes(int element) {
    core::play_button_sound();
    show_modes(unfolded_ == element ? 0 : element);
}

void dungen_menu_con::show_modes(int element) {
    unfolded_ = element;
    for (const int each : {1, 2}) {
        for (const char* part : {"sub1", "sub2", "modeSel_effect"}) {
            widget(fmt::format("bt_dun{}_{}", each, part)).set_visible(each == element);
        }
    }
}

}  // namespace elements
