#pragma once

#include <functional>

#include "core/mode_menu.h"
#include "engine/scene.h"

namespace core {

// The hub, from which the player enters every mode.
class MenuScene : public ModeMenu {
public:
    MenuScene(engine::Widget root, engine::Widget wallet);

    // What the hub asks for as it starts, in this order and followed by userTracking.
    // Only the date check for the videos is asked for without a network too.
    engine::Signal<> chk_package_date;
    engine::Signal<> chk_date;
    engine::Signal<> isLoad;
    // Whether a window of another feature is up that answers the back key itself: the key then waits, and the exit
    // pop-up, which would lie under it, is taken away.
    std::function<bool()> holds_back_key = [] { return false; };

    void alert_power();

private:
    void start() override;
    void update() override;
    void refuse_offline(bool for_contest) override;
    void refuse_arena(std::string_view reason) override;
    void refuse_without_key() override;
    void leaving_for(int scene) override;

    void gameMode1Click();
    void gameMode4Click();
    void openUpdate_win();
    // The status panel shows one of its boxes.
    void show_box(std::string_view name);

    engine::Widget wallet_;
    engine::Widget bt_update_reward = widget("bt_update_reward");
    engine::Widget update_Win = widget("update_Win");
    engine::Widget window_popup_exit = scene().widget("window_popup_exit");
};

}  // namespace core
