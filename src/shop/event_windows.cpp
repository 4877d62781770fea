/*
 * Fills the event package windows and the dragon offer from the product data, and keeps their
 * counters and steps current. EventPages takes its packages in the constructor; awake() makes one
 * tab and one page for each, and watches each counter so that its label follows the value. From
 * then on tabs and pages share an index, by which show_page() picks the pair to show.
 * draonshopClick presents a single offer, whose listed goods change with the watched dragon level.
 */
#include "shop/event_windows.h"

#include <fmt/core.h>

#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "player/dragons.h"
#include "shop/goods_text.h"
#include "shop/keys.h"
#include "shop/purchaser.h"

namespace shop {
namespace {

std::vector<EventPackage> past_packages() {
    // The packages carry no id, so awake() gives them a counter label but no goods or buy button.
    // Counter numbers come from the list's size before each push: the first is 1, and the last,
    // with limit 1, is 9.
    std::vector<EventPackage> packages;
    for (const int limit : {5, 5, 3, 3, 3, 5, 3, 5, 1})
        packages.push_back({"", keys::package_0122_cnt(packages.size() + 1), limit});
    return packages;
}

void list_goods(const engine::Widget& list, const Goods& goods) {
    const std::vector<GoodsLine> lines = describe(goods);
    const std::vector<engine::Widget> rows = list.repeat(static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rows[i].set_image(lines[i].picture);
        rows[i].set_text(lines[i].text);
    }
}

}  // namespace

std::string counter_text(const EventPackage& package) {
    return fmt::format("({}/{})", package.counter.get(), package.limit);
}

void sounding_switch(const engine::Widget& button, const engine::Widget& window, bool shows) {
    button.on_click([window, shows] {
        core::play_button_sound();
        window.set_visible(shows);
    });
}

EventPages::EventPages(engine::Widget root, std::vector<EventPackage> packages, int first_idx)
    : Controller(root), packages_(std::move(packages)), first_idx_(first_idx) {
    for (const EventPackage& package : packages_) package.counter.init();
    on_click("close_win", &EventPages::close_win);
}

void EventPages::awake() {
    const int count = static_cast<int>(packages_.size());
    tabs_ = widget("tabs").repeat(count);
    img_package_win = widget("pages").repeat(count);
    for (int page = 0; page < count; ++page) {
        const EventPackage& package = packages_[page];
        tabs_[page].set_name(fmt::format("tab_click({})", page + first_idx_));
        on_click(tabs_[page], &EventPages::tab_click, page + first_idx_);
        const engine::Widget label = widget(fmt::format("txt_package{}_cnt", page + 1));
        // Holds a reference into packages_, so that vector must not change once the watch is set.
        watch(package.counter, [label, &package] { label.set_text(counter_text(package)); });
        if (package.id.empty()) continue;

        const Product& sold = product(package.id);
        tabs_[page].set_text(sold.title);
        list_goods(img_package_win[page].child("goods"), sold.goods);
        const engine::Widget buy = widget(fmt::format("bt_event08m01d{}", page + 1));
        buy.show();
        buy.set_text(services::won_text(sold.price));
        on_click(buy, [&sold] { InAppPurchaser::i_Instance->buy(sold.id); });
    }
    show_page(0);
}

void EventPages::tab_click(int idx) {
    core::play_button_sound();
    // Undoes the offset added in awake(): with first_idx_ 1, index 3 is page 2.
    show_page(idx - first_idx_);
}

void EventPages::show_page(int page) {
    for (int other = 0; other < std::ssize(tabs_); ++other) {
        tabs_[other].set("chosen", other == page);
        img_package_win[other].set_visible(other == page);
    }
}

void EventPages::close_win() {
    core::play_button_sound();
    root().hide();
}

evnet_package_ctr::evnet_package_ctr(engine::Widget root) : EventPages(root, past_packages(), 0) {}

draonshopClick::draonshopClick(engine::Widget root, const engine::Widget& bt_package1) : Controller(root) {
    // front() needs at least one dragon offer, and the buy click keeps a reference to it.
    const Product& offer = dragon_offer_products().front();
    sounding_switch(bt_package1, widget("package_win1"), true);
    sounding_switch(widget("bt_package_close"), widget("package_win1"), false);
    widget("buy_pet_dragon").set_text(services::won_text(offer.price));
    on_click("buy_pet_dragon", [&offer] { mainMenu_InApp::m_Instance->buy(offer.id); });

    const engine::Widget refusal = widget("alertMessage_window");
    mainMenu_InApp::m_Instance->dragon_full.connect(lifetime(), [refusal] { refusal.show(); });
    core::bt_open_close(refusal, {}, refusal.child("alertMessage_okBt"));
    watch(keys::pet1_cnt(1), [this] { show_step(); });
}

void draonshopClick::show_step() {
    const int level = keys::pet1_cnt(1).get();
    widget("txt_Dra_Step").set_text(fmt::format("{} 단계", level));
    // A copy, since the relic is added to it and the product's own list must stay as it is.
    Goods next = dragon_offer_products().front().goods;
    // The relic is for the step after the present one, held at the cap. With a cap of 10, level 3
    // gives min(3, 9) + 1 = 4, and level 10 gives min(10, 9) + 1 = 10.
    next.push_back(dragon_relics(1, std::min(level, player::dragon_cap(1) - 1) + 1));
    widget("txt_goods").set_text(summary(next));
}

}  // namespace shop
