#pragma once

#include "engine/controller.h"

namespace water {

// The water dungeon's window in the dungeon menu: the twelve stages, the daily tickets, and the ways to the spirit
// draw, the spirit list and the help. Its root stays shown, so a claim's reply arrives even after the window is closed.
class new_dungen_menu_con : public engine::Controller {
public:
    new_dungen_menu_con(engine::Widget root, const engine::Widget& opener);

private:
    void start() override;
    void set_up_stages();
    void write_help() const;
};

// The opener shows the window and the window's own button hides it, each with the button sound.
void wire_window(const engine::Widget& window, const engine::Widget& opener, std::string_view closer);

}  // namespace water
