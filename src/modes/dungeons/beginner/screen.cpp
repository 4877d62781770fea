#include "modes/dungeons/beginner/screen.h"

#include <fmt/core.h>

#include "core/sound_manager.h"

namespace beginner {

void show_count(engine::Controller& owner, std::string_view label, std::string_view pattern, engine::Key<int> count) {
    owner.watch(count, [shown = owner.widget(label), pattern = std::string(pattern), count] {
        shown.set_text(fmt::format(fmt::runtime(pattern), count.get()));
    });
}

void wire_window(engine::Controller& owner, std::string_view window, std::string_view opener, std::string_view closer) {
    const auto set_shown = [target = owner.widget(window)](bool shown) {
        core::play_button_sound();
        target.set_visible(shown);
    };
    if (!opener.empty()) owner.on_click(opener, [set_shown] { set_shown(true); });
    owner.on_click(closer, [set_shown] { set_shown(false); });
}

void refuse(const engine::Widget& label, std::string_view reason) {
    core::play_alert_sound();
    label.set_text(reason);
}

std::string clock_text(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace beginner
