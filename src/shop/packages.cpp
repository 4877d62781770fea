/*
 * Answers which package items are on show, sold out, selectable or buyable, reading the player's
 * stored keys at each call. The growth tab mixes single items with chains whose items come up one
 * step at a time; a Chain turns its stored step into item numbers, and owned, sold_out and
 * items_on_show build on that. The other tabs go by purchase counts and, for the companions, by
 * ownership keys.
 */
#include "shop/packages.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "player/keys.h"

namespace shop {
namespace {

using namespace keys;

constexpr int companion_tab = 4;
constexpr int enhancement_item = 4;
constexpr int no_ads_item = 5;

// Growth items that are bought one after the other. The step counts those that are owned.
struct Chain {
    int first;
    int last;
    Key<int> step;

    int length() const { return last - first + 1; }
    bool complete() const { return step.get() >= length(); }
    // With a step of 2 in arena_points, items 6 and 7 are passed, and 8 is not, since 2 > 2 fails.
    bool passed(int item) const { return step.get() > item - first; }
    bool in_range() const { return step.get() >= 0 && step.get() <= length(); }
    // The clamp keeps a finished chain on its last item: gold at step 4 is cut to 3 and gives 16 +
    // 3 = 19.
    int current() const { return first + std::clamp(step.get(), 0, length() - 1); }
};

constexpr Chain rapid_fire{1, 3, autoAllow_step};
constexpr Chain arena_points{6, 15, pvp_point_chck};
constexpr Chain gold{16, 19, money_step};
constexpr Chain arena_diamonds{20, 30, pvp_dia_step};

// For the items from 6 on.
const Chain& chain_of(int item) {
    return item <= arena_points.last ? arena_points : item <= gold.last ? gold : arena_diamonds;
}

// Whether the goods are there already, however they were come by.
bool owned(PackageRef package) {
    if (package.tab == companion_tab) {
        if (package.item == 1) return isBuyed_girl(1).exists() && isBuyed_girl(2).exists();
        return package.item == 2 ? isBuyed_tank.exists() && isBuyed_fly.exists() : isBuyed_engel.exists();
    }
    if (package.tab != growth_tab) return false;
    if (package.item == enhancement_item) return isBuyed_spdEnhence.get() == 1;
    if (package.item == no_ads_item) return isBuyed_noads(1).get() == 1 && isBuyed_noads(2).get() == 1;
    return chain_of(package.item).passed(package.item);
}

bool at_limit(PackageRef package) {
    return package.row().limit > 0 && package.count() >= package.row().limit;
}

bool is_rapid_fire(PackageRef package) {
    return package.tab == growth_tab && package.item <= rapid_fire.last;
}

}  // namespace

bool PackageRef::exists() const {
    return tab >= 1 && tab <= package_tab_count && item >= 1 && item <= std::ssize(package_tab(tab).items);
}

int PackageRef::count() const {
    return package_buy_cnt(tab, item).get();
}

std::string PackageRef::limit_text() const {
    return row().limit == 0 ? "" : fmt::format("{}{}/{}", package_tab(tab).limit_prefix, count(), row().limit);
}

bool PackageRef::sold_out() const {
    if (is_rapid_fire(*this)) return item == rapid_fire.last && autoAllow_step.get() == 3;
    if (tab != growth_tab || item <= no_ads_item) return at_limit(*this) || owned(*this);
    // A bought step gives way to the next on show, so only a chain's last item can still be
    // visible when all are owned. Gold's last item is also sold out by its purchase count.
    return item == chain_of(item).last && (chain_of(item).complete() || (item == gold.last && at_limit(*this)));
}

bool PackageRef::may_select() const {
    if (is_rapid_fire(*this)) return item < rapid_fire.last || autoAllow_step.get() == 2;
    return !at_limit(*this) && !owned(*this);
}

bool PackageRef::may_buy() const {
    if (tab != growth_tab) return !at_limit(*this);
    if (item == 1) return !autoAllow_step.exists();
    if (item == 2) return autoAllow_step.get() < 2;
    if (item == 3) return autoAllow_step.get() != 3;
    return !owned(*this) && (item != enhancement_item || !at_limit(*this));
}

std::vector<int> items_on_show(int tab) {
    std::vector<int> items;
    if (tab != growth_tab) {
        items.resize(package_tab(tab).items.size());
        std::iota(items.begin(), items.end(), 1);
        return items;
    }
    // Rapid fire falls back to its first item when its step is out of range, while the arena's
    // points and gold then drop off the list.
    items = {rapid_fire.in_range() ? rapid_fire.current() : rapid_fire.first, enhancement_item, no_ads_item};
    // An older package gave what the first step of the arena's points gives, without counting the step.
    const bool has_first_step = isBuyed_pvp(2).exists() && pvp_rwd_step.get() >= 2;
    if (arena_points.in_range())
        items.push_back(std::max(arena_points.current(), arena_points.first + (has_first_step ? 1 : 0)));
    if (gold.in_range()) items.push_back(gold.current());
    // No range test is needed, because current clamps the step to items 20 to 30. The chain
    // appears once either it or the points chain has a step other than 0.
    if (pvp_dia_step.get() != 0 || pvp_point_chck.get() != 0) items.push_back(arena_diamonds.current());
    return items;
}

void create_missing_package_counters() {
    for (int tab = 1; tab <= 10; ++tab) {
        // These bounds do not follow the tables: 30 is the last item of arena_diamonds, and
        // another tab that outgrows 12 items needs a higher number here.
        for (int item = 1; item <= (tab == growth_tab ? 30 : 12); ++item) package_buy_cnt(tab, item).init();
    }
}

}  // namespace shop
