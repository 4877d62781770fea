#pragma once

#include "engine/controller.h"
#include "growth/relics/trade.h"

namespace relics {

// The kinds of one grade, each with its picture, name, effect and count (RelicShelf.qml).
class RelicShelf : public engine::Controller {
public:
    // The count labels are named `labels`[0], `labels`[1] and so on.
    RelicShelf(engine::Widget root, int grade, std::string labels);

private:
    void awake() override;

    int grade_;
    std::string labels_;
};

// Writes a price into a PriceTag.qml.
void show_price(const engine::Widget& tag, const Price& price);

// The draw window of whichever grade it was opened for, and its spin. A paid draw is awarded when the spin stops,
// when the scene ends, or after a crash when the scene next starts.
class RelicDraw : public engine::Controller {
public:
    // `root` is always shown and holds the window.
    explicit RelicDraw(engine::Widget root);

    void open(int grade);

private:
    void start() override { settle(); }
    void on_destroy() override { settle(); }

    void sub_garcahr_ButtonClick();
    void close_sub_garcahr_ButtonClick();
    void garcharStart();
    static std::optional<Award> settle();

    engine::Widget window_ = widget("package_win5_sub1");
    engine::Widget status_ = widget("package_win5_sub1_txt");
    engine::Widget garcharRepeatImage = widget("garcharRepeatImage");

    int grade_ = 1;
    int spin_steps_ = 0;
    bool isGacharnow = false;
};

// The relic window with its nine grade tabs, its opener, and the window of the relic packages.
class RelicWindow : public engine::Controller {
public:
    // `root` is always shown and holds the windows.
    RelicWindow(engine::Widget root, RelicDraw& draw);

private:
    void start() override;

    void callPackageWin5();
    void close_and_upload(engine::Widget window);
    void garcahr_ButtonClick(int grade);
    void garcharBt_Clicked();
    void buyBt_Clicked();
    void abilityBt_Clicked();
    void artifactEffect();
    void build_tabs();

    RelicDraw& draw_;
    engine::Widget package_win5 = widget("package_win5");
    engine::Widget package_win7 = widget("package_win7");
    engine::Widget obj_artifact;
    std::vector<engine::Widget> tabs_;
    std::vector<engine::Widget> groups_ = root().children("package_win5_txt{}_Grp", 9);

    int nowtab = 1;
    int repeatValue = 0;
};

// The window that sells relics by the set.
class artifact_set_contrl : public engine::Controller {
public:
    explicit artifact_set_contrl(engine::Widget root);

private:
    void awake() override;
    void buy(const RelicSet& set);

    engine::Widget txt_explain = widget("txt_explain");
};

}  // namespace relics
