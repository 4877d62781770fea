/*
 * Turns name patterns into the widgets of one element's window and ties them to the stored player
 * data. The constructor resolves the window's name and the handler's name through named(), and
 * part() and button() look up widgets from the results. The show_ functions for counts, spirit and
 * gear register watches that rewrite labels from the current values, while the wire_ functions
 * attach clicks that sound before they act.
 */
#include "modes/dungeons/elements/element_window.h"

#include <fmt/core.h>

#include "core/sound_manager.h"
#include "modes/dungeons/elements/crafting.h"

namespace elements {

// Members are initialised in the order of their declaration, so element is ready when part()
// formats the window's name. handler_ comes last, so button() works only once it is set.
ElementWindow::ElementWindow(engine::Widget side, Element element, std::string_view window, std::string_view handler)
    : Controller(side), element(element), window(part(window)), handler_(named(handler)) {}

// Both arguments go to every pattern, which uses the one it needs: "win_result_message{1}" becomes
// "win_result_message" for fire and "win_result_message2" for earth.
std::string ElementWindow::named(std::string_view name) const {
    return fmt::format(fmt::runtime(name), element.number, element.is_fire() ? "" : "2");
}

engine::Widget ElementWindow::part(std::string_view name) const {
    return widget(named(name));
}

engine::Widget ElementWindow::button(int index) const {
    return widget(fmt::format("{}({})", handler_, index));
}

void ElementWindow::on_accepted_click(const engine::Widget& button, std::function<void()> action) {
    on_click(button, [action = std::move(action)] {
        core::play_button_sound();
        action();
    });
}

void ElementWindow::wire_close(int index) {
    on_accepted_click(button(index), [this] { window.hide(); });
}

void ElementWindow::wire_help(int open_index, int close_index, std::string_view page, std::string_view text) {
    const engine::Widget help = part(page);
    help.child("txt_help").set_text(text);
    on_accepted_click(button(open_index), [help] { help.show(); });
    on_accepted_click(button(close_index), [help] { help.hide(); });
}

void ElementWindow::show_count(const engine::Widget& label, engine::Key<int> count, std::string_view pattern) {
    watch(count, [=, this] { label.set_text(fmt::format(fmt::runtime(pattern), element.name, count.get())); });
}

void ElementWindow::show_stones(const engine::Widget& label) {
    show_count(label, element.stones(), "{}의 제련석 : {}개");
}

void ElementWindow::show_spirit(const engine::Widget& label) {
    watch(element.spirit(),
          [=, this] { label.set_text(fmt::format("{} : +{}%", element.statistic, element.spirit().get())); });
}

void ElementWindow::show_gear(const engine::Widget& name, const engine::Widget& bonus) {
    const auto step = keys::dungeon_dragon_step(element.number);
    // The watched value pairs two steps, so a change of either the dragon gear or the forge
    // rewrites both labels.
    watch([step] { return std::pair(step.get(), awakening_forge.step().get()); },
          [=, this] {
              const auto texts = gear_texts(element);
              // With no texts for the current steps, both labels keep what they showed before.
              if (!texts) return;
              name.set_text(texts->name);
              bonus.set_text(texts->bonus);
          });
}

void ElementWindow::show_result(std::string_view text) const {
    part("txt_result_message{1}").set_text(text);
    part("win_result_message{1}").show();
}

bool ElementWindow::refused(const Refusal& refusal, const engine::Widget& label) {
    if (!refusal) return false;
    core::refuse(label, *refusal);
    return true;
}

}  // namespace elements
