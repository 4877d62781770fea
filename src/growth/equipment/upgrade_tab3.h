#pragma once

#include "engine/controller.h"
#include "growth/equipment/enhancement.h"

namespace equipment {

// The window in which one attempt on one piece is prepared and made.
class AttemptWindow : public engine::Controller {
public:
    explicit AttemptWindow(engine::Widget root);

    void open(int piece);

private:
    void awake() override;

    void initEquipItem();
    void check_boxClicked(int choice);
    void choose(int choice);
    void engenceBt_Click();

    std::vector<engine::Widget> marks_;
    int nowItem = 1;
    int nowChked = no_stone;
};

// The upgrade window's third tab: a row for each of the eight pieces.
class GameUpgradeTab3 : public engine::Controller {
public:
    // It lives with the whole `window`, so that the level keys exist whichever tab shows.
    GameUpgradeTab3(engine::Widget window, AttemptWindow& sub_window);

private:
    void awake() override;
    void on_enable() override { create_missing_levels(); }
    void on_disable() override { sub_window_.root().hide(); }

    void init_pvp();
    void itemEnhence(int piece);
    void tab3_sub1_icons_Click(int piece);

    AttemptWindow& sub_window_;
    std::vector<engine::Widget> rows_;
};

}  // namespace equipment
