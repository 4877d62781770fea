/*
 * Stores the gold target mode before asking for the loading scene, then may show an interstitial.
 */
#include "modes/dungeons/menu_exit.h"

#include "core/events.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "player/mode.h"

namespace dungeons {

void leave_menu() {
    core::play_button_sound();
    player::set_mode(player::Mode::gold_target);
    engine::load_scene(core::scenes::loading);
    // The upper bound is excluded, so the roll is 1 to 4.
    if (keys::isInapp.get() == 0 && engine::random_int(1, 5) == 1) core::events().show_interstitial();
}

}  // namespace dungeons
