#pragma once

#include <vector>

#include "engine/controller.h"
#include "shop/packages.h"

namespace shop {

// The package shop: nine tabs of packages with purchase limits, and the detail box from which one is bought.
class pacakge_controler : public engine::Controller {
public:
    explicit pacakge_controler(engine::Widget root) : Controller(root) {}

    void tab_click(int tab);
    // Records the selection, and opens the detail box or refuses.
    void item_click(PackageRef package);
    // The confirm button: checks the recorded selection again and starts its purchase.
    void buy_main_packge();
    void show_message(std::string_view text);

private:
    // One of the six places of the page; it shows whichever item the tab puts there.
    struct Slot {
        engine::Widget card;
        engine::Widget soldout;
        engine::Widget limit;
        PackageRef package;
    };

    void awake() override;
    void on_enable() override { tab_click(growth_tab); }
    void buy_count();
    void touch_soldout();
    void openBox(PackageRef package);
    void set_overlay(PackageRef package, bool shown);

    engine::Widget win_tab = widget("win_tab");
    engine::Widget win_dow = widget("win_dow");
    engine::Widget win_message = widget("win_message");
    std::vector<engine::Widget> tab_buttons_;
    std::vector<Slot> slots_;
    int tab_ = growth_tab;
    PackageRef in_box_;
};

// The way into the package shop, which needs the network.
class package_item : public engine::Controller {
public:
    package_item(engine::Widget root, const engine::Widget& opener);

    void openWindow();
    void closeWindow() { window.hide(); }

private:
    engine::Widget window = widget("pacakge_controler");
    engine::Widget win_message = widget("offline/win_message");
};

}  // namespace shop
