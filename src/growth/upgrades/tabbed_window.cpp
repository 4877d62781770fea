/*
 * Shows one of three tabs at a time, with its page and explanation. The constructor wires the
 * buttons and selects the first tab, so the widgets and tab_ agree before a derived class's
 * constructor body runs.
 */
#include "growth/upgrades/tabbed_window.h"

#include <fmt/core.h>

#include "core/button_click.h"
#include "core/sound_manager.h"

namespace growth {
namespace {

constexpr int tab_count = 3;

}  // namespace

TabbedWindow::TabbedWindow(engine::Widget window) : Controller(window) {
    for (int tab = 1; tab <= tab_count; ++tab) {
        on_click(fmt::format("window1Bt{}", tab), [this, tab] {
            core::play_tab_sound();
            select_tab(tab);
        });
    }
    on_click("closeBt", [window] {
        core::play_button_sound();
        core::buttonClick::bc->close_window(window);
    });
    select_tab(1);
}

// Sets all three tabs each time, so the previous one needs no separate clearing. `tab` must be 1
// to 3, or no page is left visible.
void TabbedWindow::select_tab(int tab) {
    tab_ = tab;
    for (int each = 1; each <= tab_count; ++each) {
        widget(fmt::format("window1Bt{}", each)).set("chosen", each == tab);
        widget(fmt::format("window_tab{}", each)).set_visible(each == tab);
        widget(fmt::format("window1_explain{}", each)).set_visible(each == tab);
    }
}

}  // namespace growth
