/*
 * Fills the growth and support tabs from the upgrade tables and handles their buttons. Each row
 * watches its upgrade's stored level, so a purchase only has to change the store and the row
 * rewrites itself. Refusals go either to the notice pop-up or to a prompt that leads to the shop;
 * nowLeck carries the lacking currency from offer_shop to the prompt's OK button.
 */
#include "growth/upgrades/upgrade_rows.h"

#include <fmt/core.h>

#include "core/button_click.h"
#include "core/sound_manager.h"

namespace growth {
namespace {

using core::buttonClick;

constexpr std::string_view short_of_gold =
    "골드가 부족합니다. \n상점에서 보석으로 구매 하실 수 있습니다.\n\n상점으로 이동하시겠습니까?";
constexpr std::string_view short_of_diamonds =
    "보석이 부족합니다. \n상점에서 보석을 구매 하실 수 있습니다.\n\n상점으로 이동하시겠습니까?";

std::string_view currency_image(Currency currency) {
    if (currency == Currency::gold) return "emoji/coin";
    return currency == Currency::bars ? "goods/gold_bar" : "emoji/gem-stone";
}

void write_row(const engine::Widget& row, const RowTexts& texts, std::string_view currency) {
    row.set("detail", texts.level);
    row.set("nowEffect", texts.now_effect);
    row.set("nextEffect", texts.next_effect);
    row.set("price", texts.price);
    row.set("currency", currency);
}

// Button names end in the name of their row, so a row's name must match its buttons.
engine::Widget button_of(const engine::Widget& row, std::string_view kind) {
    return row.child(fmt::format("bt_window1_{}_{}", kind, row.name()));
}

}  // namespace

GameUpgradeTab1::GameUpgradeTab1(engine::Widget window, engine::Widget alerts)
    : Controller(window), notice_(alerts), prompt_(alerts, "2") {
    gut1.publish(*this);
    on_click(notice_.ok(), [this] { buttonClick::bc->close_alert(notice_.window()); });
    on_click(prompt_.cancel(), &GameUpgradeTab1::close_prompt);
    // The prompt closes before the signal goes out, so it is not left lying over the shop.
    on_click(prompt_.ok(), [this] {
        close_prompt();
        open_shop(nowLeck);
    });
}

void GameUpgradeTab1::awake() {
    const auto items = growth_items();
    // One row more than there are growth items: seven are filled from the table and the last is
    // for the announced one.
    const auto item_rows = widget("growth_rows").repeat(announced_item);
    for (std::size_t i = 0; i < items.size(); ++i) fill_row(item_rows[i], items[i]);
    fill_announced_row(item_rows.back());

    const auto units = support_units();
    const auto unit_rows = widget("support_rows").repeat(static_cast<int>(units.size()));
    for (std::size_t i = 0; i < units.size(); ++i) fill_row(unit_rows[i], units[i]);
}

// The handlers keep a reference to `upgrade`, so it must outlive the window, as the entries of the
// static tables do.
void GameUpgradeTab1::fill_row(const engine::Widget& row, const Upgrade& upgrade) {
    introduce(row, upgrade.title, upgrade.icon, upgrade.help);
    on_click(button_of(row, "buy"), [this, &upgrade] { itemBuy(upgrade); });
    watch(upgrade.level_key, [row, &upgrade] {
        const int level = upgrade.level();
        // The price is asked for only below the cap, as a price function need not have an answer
        // there. The row of a finished upgrade shows no currency.
        write_row(row, row_texts(upgrade, level),
                  level < upgrade.cap ? currency_image(upgrade.price(level).currency) : "");
    });
    // Watched apart from the level, because a change of balance or buying the unit in the shop can
    // alter the answer while the level stays the same.
    const auto affordable = [&upgrade] { return upgrade.affordable(); };
    watch(affordable, [row, affordable] { row.set("affordable", affordable()); });
}

// This row has no Upgrade behind it, so its texts are fixed and its buy button can only show a
// notice.
void GameUpgradeTab1::fill_announced_row(const engine::Widget& row) {
    introduce(row, "화살 등급업", "emoji/glowing-star", "▶ 효과: 화살 등급업.\n\n▶ 적용모드: 전체");
    write_row(row, {.level = "(업데이트 예정)", .price = "준비중"}, "");
    on_click(button_of(row, "buy"), [this] {
        core::play_alert_sound();
        show_notice("업데이트 예정입니다.");
    });
}

void GameUpgradeTab1::introduce(const engine::Widget& row, std::string_view title, std::string_view icon,
                                std::string_view help) {
    row.set("title", title);
    row.set_image(icon);
    on_click(button_of(row, "icon"), [this, help] {
        core::play_button_sound();
        show_notice(help);
    });
}

// A failed payment leads to the shop prompt for gold or diamonds. A missing unit sounds and
// explains itself, while a level at the cap only sounds.
void GameUpgradeTab1::itemBuy(const Upgrade& upgrade) {
    const Purchase purchase = buy_level(upgrade);
    if (purchase == Purchase::done) return core::play_button_sound();
    if (purchase == Purchase::too_dear) {
        // The shop sells no bars, so a lack of them only sounds.
        const Currency lacking = upgrade.price(upgrade.level()).currency;
        if (lacking == Currency::gold) return offer_shop(Lack::gold, short_of_gold);
        if (lacking == Currency::diamonds) return offer_shop(Lack::diamonds, short_of_diamonds);
    }
    core::play_alert_sound();
    if (purchase == Purchase::not_owned) show_notice(upgrade.not_bought);
}

void GameUpgradeTab1::show_notice(std::string_view message) const {
    notice_.write(message);
    buttonClick::bc->open_alert(notice_.window());
}

void GameUpgradeTab1::offer_shop(Lack lack, std::string_view question) {
    // Must be set before the prompt opens, since its OK button passes this value to the shop.
    nowLeck = lack;
    core::play_alert_sound();
    prompt_.write(question);
    buttonClick::bc->open_alert(prompt_.window());
}

void GameUpgradeTab1::close_prompt() {
    core::play_button_sound();
    buttonClick::bc->close_alert(prompt_.window());
}

}  // namespace growth
