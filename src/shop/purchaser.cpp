/*
 * Takes a purchase from the button to the goods. The constructor lists the products at the store
 * and registers inapp_getItem for its reports; buy checks the product's limit, and BuyProductID
 * checks that the goods fit before the store is started. Nothing is granted on the press itself:
 * the goods come only when the store reports the id.
 */
#include "shop/purchaser.h"

#include "core/refusal_notice.h"
#include "core/sound_manager.h"
#include "engine/log.h"
#include "player/keys.h"
#include "player/missions.h"
#include "player/relics.h"
#include "shop/goods_text.h"
#include "shop/limits.h"

namespace shop {

Purchaser::Purchaser(engine::Widget root, services::Store& store, std::string name, const Products& products,
                     bool counts_for_mission)
    : Controller(root),
      store_(store),
      name_(std::move(name)),
      products_(products),
      counts_for_mission_(counts_for_mission) {
    std::vector<services::Store::Listing> catalogue;
    for (const Product& product : products) {
        // A product with price 0, such as package_vip, stays in the table but is not offered.
        if (product.price > 0) catalogue.push_back({product.id, product.title, product.price});
    }
    // The callback holds this, so the purchaser must stay at its address for as long as the store
    // may report.
    store.set_up(name_, std::move(catalogue), [this](const std::string& id) { inapp_getItem(id); });
}

void Purchaser::buy(const std::string& id) {
    const Verdict verdict = check_limit(id);
    if (verdict == Verdict::allowed) return BuyProductID(id);
    core::play_alert_sound();
    if (verdict == Verdict::dragon_full) dragon_full();
}

void Purchaser::BuyProductID(const std::string& id) {
    // After the product's own checks: nothing is paid for goods that a count's limit would keep out.
    if (const Product* product = find_product(products_, id)) {
        const std::string refusal = full_count_refusal(product->goods);
        if (!refusal.empty()) return core::refuse_with_notice(refusal);
    }
    core::play_button_sound();
    store_.start(id, name_);
}

void Purchaser::package_art_c_chk() {
    if (!no_relic_is_full(player::relic::C)) return core::play_alert_sound();
    BuyProductID("package_art_c");
}

std::string Purchaser::price_text(const std::string& id) const {
    if (const Product* found = find_product(products_, id)) return services::won_text(found->price);
    engine::report_fault(fmt::format("a button sells \"{}\", which is no product", id));
    return {};
}

void Purchaser::inapp_getItem(const std::string& id) {
    if (counts_for_mission_) player::raise_mission(player::Mission::purchases);
    const Product* bought = find_product(products_, id);
    if (!bought || bought->price == 0) return;
    // A purchase is refused before it is paid unless its goods fit.
    static_cast<void>(grant(bought->goods));
    keys::isInapp.tally(bought->price);
    // Comes last, so listeners find the goods and the tally already written.
    granted(id);
}

}  // namespace shop
