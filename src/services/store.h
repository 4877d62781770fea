#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/controller.h"

namespace services {

// The in-app store. It knows titles and prices; what a product grants, and how often it may be bought, is the game's.
class Store {
public:
    struct Listing {
        std::string id;
        std::string title;
        int price;  // won
    };
    using Report = std::function<void(const std::string& id)>;

    virtual ~Store() = default;

    // Says what a purchaser sells, and where its completed purchases are to be reported. It may be said again.
    virtual void set_up(const std::string& purchaser, std::vector<Listing> catalogue, Report report) = 0;
    // Does nothing for an id outside that purchaser's catalogue, or while a purchase is pending. A completed purchase
    // is reported once, in a later step; a cancelled one is not reported.
    virtual void start(const std::string& id, const std::string& purchaser) = 0;
};

// "33,000원"
std::string won_text(int price);

// The stand-in: a card above the whole game (StoreCard.qml) that takes no money.
class LocalStore : public engine::Controller, public Store {
public:
    explicit LocalStore(engine::Widget root);

    void set_up(const std::string& purchaser, std::vector<Listing> catalogue, Report report) override;
    void start(const std::string& id, const std::string& purchaser) override;

    // The rest is for tests.
    enum class Answer { ask, accept, cancel, hold };
    Answer answer = Answer::ask;
    // The ids of the purchases that were started.
    std::vector<std::string> requests;
    // Completes the pending purchase.
    void release();
    // Reports a purchase that nobody started.
    void inject(const std::string& id, const std::string& purchaser);

private:
    using Controller::start;

    struct Seller {
        std::vector<Listing> catalogue;
        Report report;
    };
    struct Order {
        std::string id;
        std::string purchaser;
    };

    void update() override;
    void cancel_order();
    void show_card(bool shown);

    engine::Widget card_ = widget("store_card");
    std::map<std::string, Seller> sellers_;
    std::optional<Order> pending_;
};

}  // namespace services
