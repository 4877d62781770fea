#pragma once

#include "engine/clock.h"
#include "engine/scene.h"

namespace core {

// The main play scene: picks its mode, shows the wallet and the status buttons, flags missions, and owns the back key.
class GameSystem : public engine::Controller {
public:
    static inline engine::Published<GameSystem> gs;

    explicit GameSystem(engine::Widget root);

    // One of the two, first thing in the scene's start. Each mode's objects stay hidden until then.
    engine::Signal<> startMode1;
    engine::Signal<> startMode2;
    // Just before the game quits from the exit pop-up.
    engine::Signal<> quitting;

    bool window_popup_exit_open() const { return window_popup_exit.visible(); }
    // Runs while the option "isOptimizeOn" is on.
    engine::Stopwatch sw_optim_tiemChk;

private:
    void start() override;
    void update() override;

    void set_up_mode();
    void follow_the_store();
    void mission_Chk();
    void grade_chg();
    void draMaxChk();
    void exit_popup_ok();

    engine::Widget window_popup_exit = scene().widget("window_popup_exit");
    engine::Widget alert_mark2 = widget("alert_mark2");
    engine::Widget incre1_Bt = widget("incre1_Bt");
    std::vector<engine::Widget> grade_Bt = widget("grade_badges").repeat(100);
    std::vector<engine::Widget> dragonBt = widget("dragon_buttons").repeat(6);
};

// Whether the top left corner belongs to the banner, so that what stands there moves down.
bool has_banner();

}  // namespace core
