#pragma once

#include "core/mode_menu.h"

namespace core {

// The main play scene's side menu: the hub's entries without going there first.
class menu_controler : public ModeMenu {
public:
    explicit menu_controler(engine::Widget root);

private:
    void refuse_offline(bool for_contest) override;
    void refuse_arena(std::string_view reason) override;
    void leaving_for(int scene) override;
    void mode6_sel(int idx) override;

    void moveCafe();
    void menuScene();

    engine::Widget win_menu = widget("win_menu");
};

// Switches the main play scene between the monster stages and the gold target.
class mode_controler : public engine::Controller {
public:
    explicit mode_controler(engine::Widget root);

    // 1 the stages, 2 the gold target; any other number only loads the scene again.
    static void setMode(int idx);
};

}  // namespace core
