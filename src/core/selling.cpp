/*
 * Ties buttons to the purchase event. A fixed product is wrapped in a callable that returns its
 * own copy, so both kinds of button share one handler. The text hooks may be unset: a caption then
 * stays as it is, and the goods text is empty.
 */
#include "core/selling.h"

#include "core/events.h"

namespace core {

void sell(const engine::Widget& button, const std::string& product) {
    sell(button, [product] { return product; });
    show_price(button, product);
}

void sell(const engine::Widget& button, std::function<std::string()> product) {
    button.on_click([product = std::move(product)] { events().buy_product(product()); });
}

void show_price(const engine::Widget& button, const std::string& product) {
    if (events().price_text) button.set_text(events().price_text(product));
}

std::string goods_text(const std::string& product) {
    return events().goods_text ? events().goods_text(product) : std::string();
}

}  // namespace core
