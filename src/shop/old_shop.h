#pragma once

#include "engine/controller.h"

namespace shop {

// The scene of the legacy purchaser and of the windows of past events. No menu leads to it, because it sells far less
// for the same prices.
class OldShop : public engine::Controller {
public:
    explicit OldShop(engine::Widget root);

private:
    void stock_shelf();
    void wire_past_offers();
    void lay_out();
};

// Shows and hides a scene's shop.
class inappControler : public engine::Controller {
public:
    explicit inappControler(engine::Widget root);

    void onInapp() { obj.show(); }
    void offInapp() { obj.hide(); }

private:
    engine::Widget obj = widget("obj");
};

}  // namespace shop
