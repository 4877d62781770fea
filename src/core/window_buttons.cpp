/*
 * Wires buttons to a fixed end state and not to a toggle, so pressing again sounds again but
 * leaves the window as it is.
 */
#include "core/window_buttons.h"

#include "core/sound_manager.h"

namespace core {
namespace {

void switches(const engine::Widget& button, engine::Widget window, bool visible) {
    button.on_click([window, visible] {
        play_button_sound();
        window.set_visible(visible);
    });
}

}  // namespace

void opens(const engine::Widget& button, engine::Widget window) {
    switches(button, window, true);
}

void closes(const engine::Widget& button, engine::Widget window) {
    switches(button, window, false);
}

}  // namespace core
