/*
 * Wires a shop with two pages for each element, where buttons trade stones and pieces for each
 * other. The constructor binds the tabs, the counters and the exchange cards. A buy button then
 * calls trade and passes the outcome to core::answer, while the counters follow the stored counts
 * by themselves.
 */
#include "modes/dungeons/elements/dungeon_shop.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/refusal_notice.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "modes/dungeons/elements/crafting.h"

namespace elements {

dungeon_shop::dungeon_shop(engine::Widget root) : Controller(root) {
    core::bt_open_close(widget("win_dun_shop"), {}, widget("closeWin"));
    for (const Element& element : both_elements) {
        const int n = element.number;
        // An element's main tab also goes back to its first page.
        on_click(fmt::format("bt_tab({})", n), &dungeon_shop::show_page, n, 1);
        for (const int page : {1, 2}) on_click(fmt::format("dun{}_tab{}", n, page), &dungeon_shop::show_page, n, page);
        for (const auto& [key, name] : {std::pair(element.stones(), "stone"), std::pair(element.pieces(), "piece")}) {
            watch(key, [count = key, label = widget(fmt::format("txt_dun{}_{}", n, name))] {
                label.set_text(fmt::format("x{}", count.get()));
            });
        }
        wire_exchanges(element);
    }
}

void dungeon_shop::wire_exchanges(const Element& element) {
    int idx = 0;
    for (const Exchange exchange : exchanges) {
        // Cards are numbered from 1 in the order of `exchanges`, so reordering that table puts
        // other trades on the same cards.
        const engine::Widget card = widget(fmt::format("exchange{}_{}", element.number, ++idx));
        const std::string stones = fmt::format("제련석 {}개", base::with_commas(exchange.stones()));
        const std::string pieces = fmt::format("조각 {}개", exchange.pieces);
        card.set("goods", fmt::format("{}의 {}", element.name, exchange.buys_pieces ? pieces : stones));
        const engine::Widget buy = card.child(fmt::format("bt_buy_dun{}({})", element.number, idx));
        buy.set_text(exchange.buys_pieces ? stones : pieces);
        // Copies the element and the exchange, since the click comes after this loop has ended.
        on_click(buy, [=] { core::answer(trade(element, exchange)); });
    }
}

void dungeon_shop::openWin() {
    widget("win_dun_shop").show();
    show_page(fire.number, 1);
}

// Every call sets the main tabs and counters of both elements, so it needs no record of what was
// chosen before.
void dungeon_shop::show_page(int element, int page) {
    for (const int n : {fire.number, earth.number}) {
        widget(fmt::format("bt_tab({})", n)).set("chosen", n == element);
        widget(fmt::format("counter{}", n)).set_visible(n == element);
        for (const int each : {1, 2}) {
            widget(fmt::format("dun{}_tab{}", n, each)).set("chosen", each == page);
            widget(fmt::format("dun{}_shop{}_win", n, each == 1 ? "" : "2")).set_visible(each == page);
        }
    }
}

}  // namespace elements
