#pragma once

#include "core/alert_box.h"
#include "growth/upgrades/tabbed_window.h"

namespace growth {

// The frame of the collection window: its tabs, and the pages of the arrow tab, which open with the arrow level.
class TabControler3 : public TabbedWindow {
public:
    static constexpr int page_count = 10;
    static constexpr int looks_per_page = 24;

    explicit TabControler3(engine::Widget window);

    // 1 to 10.
    int page() const { return page_; }

private:
    void awake() override;
    void tab2_subBtClick(int num);
    void show_page(int page);
    void refuse(std::string_view message) const;

    core::AlertBox alert_{root()};
    std::vector<engine::Widget> window1Bt2_sub;
    int page_ = 1;
};

// The collection book: the passive and arrow looks that the levels have unlocked, and which of them the hero wears.
class GameCollectionTab1 : public engine::Controller {
public:
    GameCollectionTab1(engine::Widget window, const TabControler3& frame) : Controller(window), frame_(frame) {}

private:
    struct Shelf;

    void awake() override;
    // Makes `count` entries that show the shelf's looks from the index that `first` gives.
    void setCollection(const Shelf& shelf, const engine::Widget& repeater, int count, std::function<int()> first);

    const TabControler3& frame_;
};

}  // namespace growth
