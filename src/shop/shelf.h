#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widget.h"
#include "shop/purchaser.h"

namespace shop {

// One card of a Shelf.qml.
struct Card {
    std::string title;
    std::string picture;
    std::string detail;

    std::string button;  // the names of its widgets
    std::string caption;
    std::string currency;  // a picture beside the caption
    std::function<void()> click;

    // A card that can explain itself has a button on its picture.
    std::string icon;
    std::function<void()> icon_click;
};

// The card of an in-app product.
Card product_card(Purchaser& purchaser, const std::string& id, std::string button);
// The potion that is announced but not on sale.
Card not_updated_card(std::string button, std::function<void()> notUpdated);
inline constexpr std::string_view not_updated_text = "업데이트 예정입니다.";

// Fills the shelf, once, and returns the cards' widgets.
std::vector<engine::Widget> stock(const engine::Widget& shelf, const std::vector<Card>& cards);

}  // namespace shop
