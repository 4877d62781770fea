#pragma once

#include <string>

#include "engine/widget.h"

// Buy buttons stand in many windows. The purchaser answers them all: it sounds the press, checks limits and grants.
namespace core {

// Makes the button buy that in-app product, and writes the price on it.
void sell(const engine::Widget& button, const std::string& product);

// For a button whose product changes: `product` is asked at each press, and show_price renews the caption.
void sell(const engine::Widget& button, std::function<std::string()> product);
void show_price(const engine::Widget& button, const std::string& product);

// What the product grants, a line for each thing. Captions ask here, so that none can disagree with the grant.
std::string goods_text(const std::string& product);

}  // namespace core
