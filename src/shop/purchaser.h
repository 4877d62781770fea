#pragma once

#include "engine/controller.h"
#include "services/store.h"
#include "shop/products.h"

namespace shop {

// Joins buy buttons to the in-app store: checks the limit, starts the purchase, and grants it when the store reports
// it. Purchasers live in the overlay and hold no widget, so a report may arrive in any scene.
class Purchaser : public engine::Controller {
public:
    // What a buy button does: the product's limit check, then BuyProductID.
    void buy(const std::string& id);
    // Sounds the press and asks the store. It checks only that the goods will fit under their counts' limits, and
    // tells it on the refusal notice when they would not.
    void BuyProductID(const std::string& id);
    // Buys the C relics only while no kind of them is full. The C package's own button makes no such check.
    void package_art_c_chk();

    // "33,000원". An unknown id is a reported fault.
    std::string price_text(const std::string& id) const;
    const Products& products() const { return products_; }

    // A dragon was refused because it is full. Other refusals only sound.
    engine::Signal<> dragon_full;
    // The goods of that id are in the store. For the few effects that no key carries.
    engine::Signal<std::string> granted;

protected:
    // `name` is the purchaser's at the store.
    Purchaser(engine::Widget root, services::Store& store, std::string name, const Products& products,
              bool counts_for_mission);

private:
    void inapp_getItem(const std::string& id);

    services::Store& store_;
    std::string name_;
    const Products& products_;
    bool counts_for_mission_;
};

// Sells everything in the game's windows.
class InAppPurchaser : public Purchaser {
public:
    static inline engine::Published<InAppPurchaser> i_Instance;

    InAppPurchaser(engine::Widget root, services::Store& store)
        : Purchaser(root, store, "main", main_products(), true) {
        i_Instance.publish(*this);
    }
};

// Sells in the old shop.
class inappDontDes : public Purchaser {
public:
    static inline engine::Published<inappDontDes> i_Instance;

    inappDontDes(engine::Widget root, services::Store& store)
        : Purchaser(root, store, "legacy", legacy_products(), true) {
        i_Instance.publish(*this);
    }
};

// Sells the hub's dragon offer.
class mainMenu_InApp : public Purchaser {
public:
    static inline engine::Published<mainMenu_InApp> m_Instance;

    mainMenu_InApp(engine::Widget root, services::Store& store)
        : Purchaser(root, store, "dragon offer", dragon_offer_products(), false) {
        m_Instance.publish(*this);
    }
};

}  // namespace shop
