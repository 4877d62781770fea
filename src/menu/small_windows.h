#pragma once

#include "core/alert_box.h"
#include "engine/controller.h"

// The frames of the bottom menu's windows that have no tabs.
namespace menu {

// A window whose only control is its close button.
class TabControler5 : public engine::Controller {
public:
    explicit TabControler5(engine::Widget window);
};

// A window with buttons that only announce an update.
class AnnouncingWindow : public TabControler5 {
protected:
    AnnouncingWindow(engine::Widget window, std::initializer_list<std::string_view> buttons);

private:
    core::AlertBox notice_{root(), "2"};
};

// The free gems: a rewarded video, and an offer wall that is yet to come.
class TabControler6 : public AnnouncingWindow {
public:
    explicit TabControler6(engine::Widget window);

    // The player agreed to watch a video. Whoever shows it pays the gems.
    engine::Signal<> ShowRewardedAd;

private:
    void ShowOrvidads();

    core::AlertBox question_{root()};
};

// A gold shop and a diamond shop, both yet to come.
class TabControler7 : public AnnouncingWindow {
public:
    explicit TabControler7(engine::Widget window) : AnnouncingWindow(window, {"shop_Bt1", "shop_Bt2"}) {}
};

}  // namespace menu
