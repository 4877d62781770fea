#pragma once

#include <functional>

#include "engine/controller.h"
#include "modes/dungeons/elements/entry.h"

namespace elements {

// What the controllers of one element's windows share. Their root is the element's whole side of the menu, which is
// always shown: a reply still arrives when its window was closed, and every count is always right.
class ElementWindow : public engine::Controller {
protected:
    // In the three names, and in those given to `part`, "{0}" is the element's number and "{1}" the same but empty
    // for fire. The window's buttons are named for `handler` and their index.
    ElementWindow(engine::Widget side, Element element, std::string_view window, std::string_view handler);

    engine::Widget part(std::string_view name) const;
    engine::Widget button(int index) const;

    // With the button sound.
    void on_accepted_click(const engine::Widget& button, std::function<void()> action);
    void wire_close(int index);
    void wire_help(int open_index, int close_index, std::string_view page, std::string_view text);

    // The label follows the key; `pattern` takes the element's name and the count.
    void show_count(const engine::Widget& label, engine::Key<int> count, std::string_view pattern);
    void show_stones(const engine::Widget& label);
    void show_spirit(const engine::Widget& label);
    void show_gear(const engine::Widget& name, const engine::Widget& bonus);
    void show_result(std::string_view text) const;

    // Sounds and writes the refusal, if there is one.
    static bool refused(const Refusal& refusal, const engine::Widget& label);

    const Element element;
    const engine::Widget window;

private:
    std::string named(std::string_view name) const;

    std::string handler_;
};

}  // namespace elements
