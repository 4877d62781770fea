#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shop/goods.h"

// What the in-app store sells. The number in an id is not the amount, and the ids' spellings are the store's.
namespace shop {

struct Product {
    std::string id;
    std::string title;
    int price;  // won; 0 for an id that is known but not on sale
    Goods goods;
};
using Products = std::vector<Product>;

// Each purchaser's table.
const Products& main_products();
const Products& legacy_products();
const Products& dragon_offer_products();

const Product* find_product(const Products& table, std::string_view id);
// Throws for an id that the table does not have.
const Product& product(std::string_view id, const Products& table = main_products());

// The package shop's product for an item of a window tab. From tab 8 on, the id's number is one higher.
std::string package_id(int tab, int item);

// For the tables' own use.
Products package_products();
Goods angel();
// Step 2 to 10 of the arena's score multiplier, with what comes on top.
Goods arena_point_step(int step, std::int64_t gold, int diamonds, int arena_keys);
inline constexpr std::int64_t man = 10'000, eok = man * man, jo = eok * man, gyeong = jo * man;  // 만, 억, 조, 경

}  // namespace shop
