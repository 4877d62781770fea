#pragma once

#include "engine/scene.h"
#include "modes/towers/period_towers.h"

namespace towers {

// The tower menu: the ways into the three great towers, their reward and help windows, and the way back.
// Each visit asks the server which period towers start over, and reports the frontier.
class bossMenuScene : public engine::Controller {
public:
    bossMenuScene(engine::Widget root, engine::Widget rankWin);

private:
    void start() override;
    void update() override;
    engine::Routine bossMission();

    void shows(std::string_view button, engine::Widget window, bool visible);
    void add_floor_pickers();
    void list_rewards() const;
    void show_frontier() const;

    // The upper towers are always entered at the frontier.
    void enter_upper_tower(int first, int last, std::string_view too_early, std::string_view finished);
    void enter_floor(int floor);
    void refuse(std::string_view text) const;
    void menu_backOkBt_click();

    engine::Widget window_floor1;
    engine::Widget window_message = widget("window_message");
    engine::Widget window_popup_exit = widget("window_popup_exit");
};

// The gate of the daily, weekly and monthly towers. It charges the keys for the first fight.
class top_mission_con : public engine::Controller {
public:
    explicit top_mission_con(engine::Widget root);

private:
    void enter(const PeriodTower& tower) const;
    void show_alert(std::string_view text) const;

    engine::Widget win_alert = scene().widget("win_alert");
};

}  // namespace towers
