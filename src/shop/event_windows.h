#pragma once

#include <vector>

#include "engine/controller.h"
#include "shop/limits.h"

// The small windows beside the two shops.
namespace shop {

// Pages of event packages, each with its purchase counter (EventPackages.qml).
class EventPages : public engine::Controller {
public:
    // An index that is no page's leaves all hidden.
    void tab_click(int idx);
    void close_win();

protected:
    // `first_idx` is what tab_click calls the first page.
    EventPages(engine::Widget root, std::vector<EventPackage> packages, int first_idx);

private:
    void awake() override;
    void show_page(int page);

    std::vector<EventPackage> packages_;
    int first_idx_;
    std::vector<engine::Widget> tabs_;
    std::vector<engine::Widget> img_package_win;
};

// Nine packages of an event that is over.
class evnet_package_ctr : public EventPages {
public:
    explicit evnet_package_ctr(engine::Widget root);
};

// The five that are on sale.
class evnet_package_ctr2 : public EventPages {
public:
    explicit evnet_package_ctr2(engine::Widget root) : EventPages(root, event_packages(), 1) {}
};

// The hub's offer of the first dragon.
class draonshopClick : public engine::Controller {
public:
    draonshopClick(engine::Widget root, const engine::Widget& bt_package1);

private:
    void show_step();
};

// "(2/5)"
std::string counter_text(const EventPackage& package);
// Makes the button show or hide the window, with the button sound.
void sounding_switch(const engine::Widget& button, const engine::Widget& window, bool shows);

}  // namespace shop
