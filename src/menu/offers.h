#pragma once

#include "engine/controller.h"

namespace menu {

// The list of special offers and their windows. They only present: the purchaser checks and grants.
class Offers : public engine::Controller {
public:
    Offers(engine::Widget opener, engine::Widget root);

    // The support units are sold in the shop.
    engine::Signal<> support_units_wanted;

private:
    void start() override;
    void sell_packages();
    void tab_click(int idx);
};

}  // namespace menu
