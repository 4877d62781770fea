/*
 * Fills the options page of the play scene with the settings and the coupon entry.
 */
#include "app/assembly.h"
#include "core/button_click.h"
#include "core/scenes.h"
#include "settings/setting_control.h"

namespace app {

void assemble_settings(engine::Runtime& game) {
    game.add_to_scene(core::scenes::play, [](engine::Scene& scene) {
        const engine::Widget page = scene.mount("settings/OptionsPage.qml", scene.widget("options_page"));
        scene.add<options::setting_control>(page, scene.mount("settings/CouponDialogs.qml"));
        scene.add<options::use_coupon>(page);
        // Needs buttonClick from core; the number is the one under which the bottom menu knows
        // this window.
        core::buttonClick::bc->add_window(5, scene.widget("window5"));
    });
}

}  // namespace app
