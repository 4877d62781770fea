#pragma once

#include "growth/upgrades/tabbed_window.h"

namespace growth {

// The frame of the upgrade window: its tabs, the count of gold bars, and the offers of the first and third tabs.
class TabControler : public TabbedWindow {
public:
    explicit TabControler(engine::Widget window);

private:
    // The offer whose widgets end in `suffix` is made on that tab for as long as it is `of_use`.
    void add_offer(const std::string& suffix, int on_tab, bool (*of_use)());
};

}  // namespace growth
