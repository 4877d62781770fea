/*
 * Takes one order at a time for the sellers that set_up has registered. start() files the order in
 * pending_ and lets answer decide whether the card appears, the order completes or it is
 * cancelled. release() leaves the report to a later step; until that step empties pending_, a new
 * order, a second release and a cancel are all turned away.
 */
#include "services/store.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/input.h"

namespace services {

std::string won_text(int price) {
    return base::with_commas(price) + "원";
}

LocalStore::LocalStore(engine::Widget root) : Controller(root) {
    on_click("store_buy", &LocalStore::release);
    on_click("store_cancel", &LocalStore::cancel_order);
}

void LocalStore::set_up(const std::string& purchaser, std::vector<Listing> catalogue, Report report) {
    sellers_[purchaser] = {std::move(catalogue), std::move(report)};
}

void LocalStore::start(const std::string& id, const std::string& purchaser) {
    const auto seller = sellers_.find(purchaser);
    if (pending_ || seller == sellers_.end()) return;
    const auto listing = std::ranges::find(seller->second.catalogue, id, &Listing::id);
    if (listing == seller->second.catalogue.end()) return;

    pending_ = {id, purchaser};
    requests.push_back(id);
    widget("store_title").set_text(listing->title);
    widget("store_price").set_text(won_text(listing->price));
    if (answer == Answer::ask) show_card(true);
    if (answer == Answer::accept) release();
    if (answer == Answer::cancel) cancel_order();
}

void LocalStore::release() {
    if (!pending_ || is_pending("report")) return;
    show_card(false);
    // It stays pending until it is reported, so that no limit is checked against goods still on their way.
    after("report", 0, [this] {
        // Emptied before the report runs, so the purchaser's callback can already start another
        // order.
        const Order order = *std::exchange(pending_, std::nullopt);
        sellers_.at(order.purchaser).report(order.id);
    });
}

void LocalStore::inject(const std::string& id, const std::string& purchaser) {
    after(0, [=, this] { sellers_.at(purchaser).report(id); });
}

void LocalStore::update() {
    // Visibility is tested first, so a back press is taken only while the card is up.
    if (card_.visible() && engine::input().take_back_press()) cancel_order();
}

void LocalStore::cancel_order() {
    if (is_pending("report")) return;
    pending_.reset();
    show_card(false);
}

void LocalStore::show_card(bool shown) {
    // release() and cancel_order() also come here with no card up; input capture then stays as it
    // was.
    if (card_.visible() == shown) return;
    card_.set_visible(shown);
    engine::input().set_captured(shown);
}

}  // namespace services
