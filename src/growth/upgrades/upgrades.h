#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/key.h"
#include "growth/upgrades/prices.h"

// What the upgrade window's first two tabs sell, and the rules of buying it.
namespace growth {

// Something that is bought a level at a time.
struct Upgrade {
    std::string_view title;
    std::string_view icon;
    std::string_view help;
    engine::Key<int> level_key;
    int cap;
    Price (*price)(int level);
    std::string (*effect)(std::int64_t level);
    // A restored level can lie above the cap. Most effect texts go on counting; some stop.
    bool effect_stops_at_cap = false;
    std::string_view next_at_cap = "다음: MAX";
    // Writes whatever else follows from a new level.
    void (*on_raised)(int level) = nullptr;
    // A support unit must first be bought in the shop.
    std::optional<engine::Key<int>> bought_flag;
    std::string_view not_bought;

    // Never below 1, whatever the store holds.
    int level() const;
    bool owned() const { return !bought_flag || bought_flag->exists(); }
    bool affordable() const;
};

// Growth items 1 to 7, in the order of player::growth_item. The eighth is only announced.
std::span<const Upgrade> growth_items();
inline constexpr int announced_item = 8;
std::span<const Upgrade> support_units();

// Stores 1 for each level that is missing or below 1.
void create_missing_levels();

struct RowTexts {
    std::string level;
    std::string now_effect;
    std::string next_effect;
    std::string price;
};

RowTexts row_texts(const Upgrade& upgrade, int level);

enum class Purchase { done, not_owned, at_cap, too_dear };

// Pays for one level and stores it, or changes nothing.
Purchase buy_level(const Upgrade& upgrade);

}  // namespace growth
