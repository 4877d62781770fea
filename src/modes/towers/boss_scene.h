#pragma once

#include "modes/towers/allow_boss.h"
#include "modes/towers/floor_rewards.h"

namespace towers {

// The fight scene of every tower, on a TowerFight.qml: it sets up a floor, lets the duel run, and shows the result.
// The two kinds below say which floor that is, what a win pays, and what going on costs.
class TowerFight : public engine::Controller {
protected:
    TowerFight(engine::Widget root, std::string_view start_action);

    // Sets the scene up for the current floor and fights it.
    virtual void setBoss() = 0;
    virtual void win_call() = 0;
    // Both only while the result shows.
    virtual void btClick_retry() = 0;
    virtual void btClick_next() = 0;

    void fight(std::string_view floor_label, BossLook look);
    void show_win(int floor, std::string_view gold, std::string_view diamonds) const;
    void offer(bool retry, bool next) const;
    void leave() const;

    allow_boss& aw_boss;
    engine::Sprite bg;
    engine::Widget bt_bottom_retry = widget("bt_bottom_retry");
    engine::Widget bt_bottom_next = widget("bt_bottom_next");
    engine::Widget bt_bottom_exit = widget("bt_bottom_exit");

private:
    void start() override;
    void lose_call();
    void draw_call();
    void show_failure(std::string_view line) const;
    void show_result(bool won, std::string_view line, std::string_view gold, std::string_view diamonds) const;
    void btClick_exit();

    std::string_view start_action_;
    engine::Widget boss_result_window = widget("boss_result_window");
};

// A floor of the main, the infinite or the demon king's tower. A fight cannot be left before its result.
class bossScene : public TowerFight {
public:
    explicit bossScene(engine::Widget root);

private:
    void setBoss() override;
    void win_call() override;
    void btClick_retry() override;
    void btClick_next() override;

    engine::Widget win_alert = widget("win_alert");
};

// The daily, weekly or monthly tower. The gate has paid for the first fight; each further one is paid here.
class bossScene_period : public TowerFight {
public:
    bossScene_period(engine::Widget root, const PeriodTower& tower);

private:
    void setBoss() override;
    void win_call() override;
    void btClick_retry() override { btClick_next(); }
    void btClick_next() override;
    // Closing it leaves the scene.
    void show_alert(std::string_view text) const;

    const PeriodTower& tower_;
};

}  // namespace towers
