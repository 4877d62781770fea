/*
 * Helpers shared by windows: one binds a label to a stored count, one pairs buttons with the
 * window they show and hide, one formats seconds.
 */
#include "modes/dungeons/beginner/screen.h"

#include <fmt/core.h>

#include "core/window_buttons.h"

namespace beginner {

void show_count(engine::Controller& owner, std::string_view label, std::string_view pattern, engine::Key<int> count) {
    // The pattern is copied into a string because the callback can run after the caller's view is
    // gone.
    owner.watch(count, [shown = owner.widget(label), pattern = std::string(pattern), count] {
        shown.set_text(fmt::format(fmt::runtime(pattern), count.get()));
    });
}

void wire_window(engine::Controller& owner, std::string_view window, std::string_view opener, std::string_view closer) {
    const engine::Widget target = owner.widget(window);
    if (!opener.empty()) core::opens(owner.widget(opener), target);
    core::closes(owner.widget(closer), target);
}

std::string clock_text(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace beginner
