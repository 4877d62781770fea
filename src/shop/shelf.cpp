/*
 * Turns products into cards and cards into widgets. A Card is plain data with its click handlers,
 * so a window can gather product cards, the announced potion and cards of its own, then pass them
 * to stock together.
 */
#include "shop/shelf.h"

#include "shop/goods_text.h"

namespace shop {

Card product_card(Purchaser& purchaser, const std::string& id, std::string button) {
    // Looks in this purchaser's own table and throws for an id that is not there. The click
    // handler below keeps a reference to the purchaser, which must therefore outlive the card's
    // widget.
    const Product& sold = product(id, purchaser.products());
    return {.title = sold.title,
            .picture = picture_of(sold.goods),
            .detail = summary(sold.goods, sold.title),
            .button = std::move(button),
            .caption = purchaser.price_text(id),
            .click = [&purchaser, id] { purchaser.buy(id); }};
}

Card not_updated_card(std::string button, std::function<void()> notUpdated) {
    return {.title = "신비의 묘약 상자",
            .picture = "emoji/sparkles",
            .detail = "곧 만나요!",
            .button = std::move(button),
            .caption = "준비 중",
            .click = std::move(notUpdated)};
}

std::vector<engine::Widget> stock(const engine::Widget& shelf, const std::vector<Card>& cards) {
    // One widget is made per card, in the same order, so an index serves both lists.
    std::vector<engine::Widget> widgets = shelf.child("cards").repeat(static_cast<int>(cards.size()));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        widgets[i].set("title", card.title);
        widgets[i].set("picture", card.picture);
        widgets[i].set("detail", card.detail);

        const engine::Widget button = widgets[i].child("card_button");
        button.set_name(card.button);
        button.set_text(card.caption);
        button.set_image(card.currency);
        button.on_click(card.click);
        if (!card.icon_click) continue;

        const engine::Widget icon = widgets[i].child("card_icon");
        icon.set_name(card.icon);
        icon.on_click(card.icon_click);
        icon.show();
    }
    return widgets;
}

}  // namespace shop
