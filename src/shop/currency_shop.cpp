/*
 * Runs the currency shop's tabs and sub-buttons, and the shortcuts that lead into it. A tab, a
 * sub-button and open_at() all end in show_page(), which builds the page on its first showing and
 * then sets the root's tab and sub. awake() wires the buttons from page_counts and finishes on the
 * gold page. The wallet's controller reaches the shop through its published instance, so a shop
 * must exist by then.
 */
#include "shop/currency_shop.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/button_click.h"
#include "core/sound_manager.h"
#include "modes/dungeons/elements/entry.h"
#include "player/keys.h"

namespace shop {
namespace {

// Entry tab - 1 is the number of pages under that tab. It has to agree with the pages in the
// header: a page beyond its count would get neither a click handler nor a chosen mark.
constexpr std::array page_counts = {3, 5, 3, 4, 4, 1};
constexpr int tab_count = page_counts.size();
constexpr engine::Color plain_tab = engine::rgb(0x5561b8);
constexpr engine::Color clicked_tab{77, 255, 226};
constexpr engine::Color jumped_tab{255, 0, 0};

std::string button_name(Page page) {
    return fmt::format("window1Bt{}_{}", page.tab, page.sub);
}

}  // namespace

shopControler::shopControler(engine::Widget root) : Controller(root) {
    instance.publish(*this);
}

void shopControler::awake() {
    on_click("closeBt", &shopControler::closeWin);
    widget("tabs").repeat(tab_count);
    widget("sub_buttons").repeat(tab_count);
    for (int tab = 1; tab <= tab_count; ++tab) {
        on_click(fmt::format("window1Bt{}", tab), &shopControler::tab_click, tab);
        for (Page page{tab, 1}; page.sub <= page_counts[tab - 1]; ++page.sub) {
            // `page` is copied, because the loop goes on changing it.
            on_click(button_name(page), [this, page] {
                core::play_button_sound();
                show_page(page);
            });
        }
    }
    free_rewards.set_up();

    watch(keys::ruby, [this] { widget("txt_ruby").set_text(fmt::format("루비 : {}개", keys::ruby.get())); });
    watch(keys::mile_ticket,
          [this] { widget("txt_mile").set_text(fmt::format("마일리지 티켓 : {}장", keys::mile_ticket.get())); });
    for (const char* mark : {"txt_Event_1p1", "txt2_Event_1p1"}) widget(mark).set_visible(keys::isEvent_1p1.get() != 0);
    widget("txt_Event_1p1").set_text(fmt::format("1+1 Event ({})", keys::isEvent_per.get()));

    tint_tab(1, clicked_tab);
    show_page(pages::gold);
}

void shopControler::open_at(Page page) {
    root().show();
    tint_tab(page.tab, jumped_tab);
    show_page(page);
}

void shopControler::chkDunItem() const {
    const bool ready = std::ranges::all_of(elements::fire_gates(100), &elements::Gate::passed);
    widget(fmt::format("window1Bt{}", pages::fire.tab)).set_visible(ready);
}

void shopControler::tab_click(int tab) {
    core::play_tab_sound();
    tint_tab(tab, clicked_tab);
    // The second tab opens on bundles, page 2_4; the others open on their first page, so tab 4
    // leads to 4_1.
    show_page(tab == pages::bundles.tab ? pages::bundles : Page{tab, 1});
    if (tab != pages::offer_wall.tab) return;
    press_sub_button(pages::offer_wall);
    GetList();
}

void shopControler::tint_tab(int tab, engine::Color color) {
    for (int other = 1; other <= tab_count; ++other)
        widget(fmt::format("window1Bt{}", other)).set_color(other == tab ? color : plain_tab);
}

void shopControler::press_sub_button(Page page) {
    for (Page other{page.tab, 1}; other.sub <= page_counts[page.tab - 1]; ++other.sub)
        widget(button_name(other)).set("chosen", other == page);
}

void shopControler::show_page(Page page) {
    // insert reports true only for a page not yet in the set, so a later visit keeps the shelf
    // that was built.
    if (built_.insert(page).second) build(page);
    root().set("tab", page.tab);
    root().set("sub", page.sub);
    press_sub_button(page);
}

void shopControler::closeWin() {
    core::play_button_sound();
    core::buttonClick::bc->close_window(root());
}

moveToShopControler::moveToShopControler(engine::Widget root) : Controller(root) {
    moveShopCon.publish(*this);
    on_click("money_plus", &moveToShopControler::shopShopWin, 1);
    on_click("plusBt2", &moveToShopControler::shopShopWin, 2);
}

void moveToShopControler::shopShopWin(int idx) {
    // An unknown index or a waiting wallet ends the click before the sound.
    if ((idx != 1 && idx != 2) || core::wallet_waits()) return;
    core::play_button_sound();
    idx == 1 ? setMoneyMoveTab() : setDiaMoveTab();
}

}  // namespace shop
