#pragma once

#include <string>

#include "engine/current.h"
#include "engine/signal.h"

namespace core {

// What any scene may ask of the services that outlive it. The features that answer connect these in `app`.
struct Events : engine::Current<Events> {
    engine::Signal<> hide_banner;
    engine::Signal<> show_interstitial;
    // A buy button was pressed for the in-app product of that id. See core/selling.h.
    engine::Signal<std::string> buy_product;
    // The product's price as the store writes it.
    std::function<std::string(const std::string&)> price_text;
    // What the product grants, a line for each thing.
    std::function<std::string(const std::string&)> goods_text;
};

inline Events& events() {
    return Events::current();
}

}  // namespace core
