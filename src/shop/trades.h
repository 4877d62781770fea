#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shop/goods.h"

// What the currency shop sells for the game's own currencies.
namespace shop {

enum class Currency { diamonds, rubies, mileage };

struct Trade {
    Currency currency;
    int price;
    Goods goods;
    // For an assistant: the flag whose presence ends the sale.
    std::optional<engine::Key<int>> once;
};
using Trades = std::vector<Trade>;

namespace trades {
Trades gold();
Trades potions();
Trades assistants();
Trades arena_keys();
Trades enhancement_stones();
Trades revive_stones();
Trades mileage();
}  // namespace trades

// Takes the price and grants the goods, or changes nothing. Goods that would not all fit are refused once the trade
// could otherwise be made, before anything is paid.
player::Deal carry_out(const Trade& trade);

}  // namespace shop
