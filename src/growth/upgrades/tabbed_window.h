#pragma once

#include "engine/controller.h"

namespace growth {

// A bottom-menu window with a close button and three tabs, each with a page and an explanation.
// It opens on the tab that it was closed on.
class TabbedWindow : public engine::Controller {
protected:
    explicit TabbedWindow(engine::Widget window);

    // 1 to 3.
    int tab() const { return tab_; }

private:
    void select_tab(int tab);

    int tab_ = 1;
};

}  // namespace growth
