/*
 * Draws one tab of packages on a fixed set of card places and takes a tap through to a purchase. A
 * tap stores the tab and item in two keys and either opens the detail box or covers the card; the
 * confirm button reads those keys back, checks again and hands the product id to the purchaser. A
 * watch redraws the page when counts change. The setup in awake has to come before the first
 * tab_click, which indexes the buttons gathered there.
 */
#include "shop/package_shop.h"

#include <fmt/core.h>

#include "core/request.h"
#include "core/sound_manager.h"
#include "shop/keys.h"
#include "shop/purchaser.h"

namespace shop {
namespace {

// The growth tab has thirty packages, so the page draws the first six that items_on_show returns
// for it.
constexpr int slot_count = 6;

// Needs a package that exists; the callers check this before they come here.
const Product& product_of(PackageRef package) {
    return product(package_id(package.tab, package.item));
}

}  // namespace

void pacakge_controler::awake() {
    // Counters are created first, because the watch and the drawing below read them.
    create_missing_package_counters();
    tab_buttons_ = widget("tabs").repeat(package_tab_count);
    for (int tab = 1; tab <= package_tab_count; ++tab) {
        tab_buttons_[tab - 1].set_text(package_tab(tab).name);
        on_click(tab_buttons_[tab - 1], &pacakge_controler::tab_click, tab);
    }
    for (const engine::Widget& card : widget("slots").repeat(slot_count)) {
        // The handler keeps the place's index, not a package, since the place holds different
        // packages as tabs change. The index is right because size() is read before this card is
        // appended.
        on_click(card, [this, slot = slots_.size()] { item_click(slots_[slot].package); });
        slots_.push_back({card, card.child("soldout"), card.child("limit"), {}});
        on_click(slots_.back().soldout, &pacakge_controler::touch_soldout);
    }
    on_click("buy_main_packge", &pacakge_controler::buy_main_packge);
    on_click("cancleBuy", [this] { win_dow.hide(); });
    on_click("close_message", [this] { win_message.hide(); });

    // Reads tab_ on every evaluation, so it follows the current tab. Count and sold-out state are
    // both included, so either one changing causes a redraw.
    const auto state = [this] {
        std::vector<std::tuple<int, int, bool>> shown;
        for (const int item : items_on_show(tab_)) {
            const PackageRef package{tab_, item};
            shown.emplace_back(item, package.count(), package.sold_out());
        }
        return shown;
    };
    watch(state, [this] { buy_count(); });
}

void pacakge_controler::tab_click(int tab) {
    // Keeps the indexing of tab_buttons_ and of the tab texts within bounds.
    if (tab < 1 || tab > package_tab_count) return;
    tab_ = tab;
    win_tab.set_name(fmt::format("win_tab[{}]", tab - 1));
    for (int other = 1; other <= package_tab_count; ++other) tab_buttons_[other - 1].set("chosen", other == tab);
    widget("txt_tab_explain").set_text(package_tab(tab).explanation);
    buy_count();
}

// Draws the current tab's items with their limit labels and overlays.
void pacakge_controler::buy_count() {
    const std::vector<int> items = items_on_show(tab_);
    win_tab.set("count", static_cast<int>(items.size()));
    for (std::size_t place = 0; place < slots_.size(); ++place) {
        Slot& slot = slots_[place];
        slot.card.set_visible(place < items.size());
        // Item 0 marks an unused place. With three items, places 3 to 5 are hidden and their names
        // end in [-1], so they cannot share a name with a real item.
        slot.package = {tab_, place < items.size() ? items[place] : 0};
        const int index = slot.package.item - 1;
        slot.card.set_name(fmt::format("touch_item_tab{}[{}]", tab_, index));
        slot.soldout.set_name(fmt::format("tab{}_soldout[{}]", tab_, index));
        slot.limit.set_name(fmt::format("txt_tab{}_item_limitCnt[{}]", tab_, index));
        if (!slot.package.exists()) continue;

        const Product& sold = product_of(slot.package);
        slot.card.set("title", sold.title);
        slot.card.set("picture", slot.package.row().picture);
        slot.card.set("contents", slot.package.row().contents);
        slot.card.set("price", services::won_text(sold.price));
        slot.limit.set_text(slot.package.limit_text());
        slot.soldout.set_visible(slot.package.sold_out());
    }
    // The box can hold a package from a tab that is no longer shown, so its label is refreshed
    // apart from the cards.
    if (in_box_.exists()) widget("txt_item_limitCnt").set_text(in_box_.limit_text());
}

void pacakge_controler::touch_soldout() {
    core::play_alert_sound();
    show_message(package_tab(tab_).sold_out_text);
}

void pacakge_controler::item_click(PackageRef package) {
    // Being offline returns before the keys are written, which leaves the earlier selection as it
    // was.
    if (!core::online()) return show_message(core::no_network_text);
    keys::package_tab_idx.set(package.tab);
    keys::package_item_idx.set(package.item);
    if (!package.exists()) return;

    const bool accepted = package.may_select();
    // Works both ways: a refusal covers the card, and an accepted tap removes a cover that is out
    // of date.
    set_overlay(package, !accepted);
    if (accepted) return openBox(package);
    core::play_alert_sound();
    show_message(package_tab(package.tab).selection_text);
}

void pacakge_controler::set_overlay(PackageRef package, bool shown) {
    for (const Slot& slot : slots_) {
        if (slot.package.tab == package.tab && slot.package.item == package.item) slot.soldout.set_visible(shown);
    }
}

void pacakge_controler::openBox(PackageRef package) {
    core::play_button_sound();
    in_box_ = package;
    win_dow.set("title", product_of(package).title);
    widget("item_picture").set_image(package.row().picture);
    widget("txt_item_list").set_text(package.row().contents);
    widget("txt_item_explain").set_text(package.row().explanation);
    widget("txt_item_limitCnt").set_text(package.limit_text());
    widget("buy_main_packge").set_text(services::won_text(product_of(package).price));
    win_dow.show();
}

void pacakge_controler::buy_main_packge() {
    const PackageRef package{keys::package_tab_idx.get(), keys::package_item_idx.get()};
    if (!core::online() || !package.exists()) return;
    // The count may have changed while the box was open, so the check at selection time does not
    // settle the purchase.
    if (!package.may_buy()) return show_message(package_tab(package.tab).confirm_text);
    InAppPurchaser::i_Instance->BuyProductID(product_of(package).id);
}

void pacakge_controler::show_message(std::string_view text) {
    win_message.set_text(text);
    win_message.show();
}

package_item::package_item(engine::Widget root, const engine::Widget& opener) : Controller(root) {
    opener.show();
    on_click(opener, &package_item::openWindow);
    on_click("closeWindow", &package_item::closeWindow);
    on_click(win_message.child("close_message"), [this] { win_message.hide(); });
}

void package_item::openWindow() {
    if (core::online()) return window.show();
    win_message.set_text(core::no_network_text);
    win_message.show();
}

}  // namespace shop
