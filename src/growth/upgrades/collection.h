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

// A tab of the collection book: the passive or the arrow looks that the levels have unlocked, and which of them the
// hero wears. It makes its entries when it is first shown, so that the book opens with one tab's worth.
class GameCollectionTab1 : public engine::Controller {
public:
    enum class Kind { passives, arrows };

    GameCollectionTab1(engine::Widget tab, Kind kind, const TabControler3& frame)
        : Controller(tab), kind_(kind), frame_(frame) {}

private:
    struct Shelf;

    void awake() override;
    // Makes `count` entries that show the shelf's looks from the index that `first` gives.
    void setCollection(const Shelf& shelf, const engine::Widget& repeater, int count, std::function<int()> first);

    Kind kind_;
    const TabControler3& frame_;
};

}  // namespace growth
