#pragma once

#include <string>
#include <string_view>
#include <vector>

// The package shop's tabs, limits and texts. Tabs and items count from 1; products.h has the goods.
namespace shop {

inline constexpr int package_tab_count = 9;
inline constexpr int growth_tab = 5;

struct PackageItem {
    int limit;  // 0: none
    std::string_view picture;
    std::string_view contents;
    std::string_view explanation;
};

struct PackageTab {
    std::string_view name;
    std::string_view explanation;
    std::string_view limit_prefix;
    // What the three refusals say.
    std::string_view sold_out_text;
    std::string_view selection_text;
    std::string_view confirm_text;
    std::vector<PackageItem> items;
};

const PackageTab& package_tab(int tab);

// One item of one tab, and what the store says about it now.
struct PackageRef {
    int tab = 0;
    int item = 0;

    // Everything else needs this to hold.
    bool exists() const;
    const PackageItem& row() const { return package_tab(tab).items[item - 1]; }
    int count() const;
    // "일일 구매제한 1/2"
    std::string limit_text() const;

    // Three rules that differ on purpose: for the overlay, for a touch on the item, and for the confirm button.
    bool sold_out() const;
    bool may_select() const;
    bool may_buy() const;
};

// The items that the tab shows: all, but of each of the growth tab's chains only the current step.
std::vector<int> items_on_show(int tab);

void create_missing_package_counters();

}  // namespace shop
