#pragma once

#include "engine/controller.h"
#include "services/ad_networks.h"

namespace ads {

// The banner and the interstitial, for the whole run of the game. Whoever has bought the no-ads item gets no banner,
// and whoever has ever paid gets no interstitial.
class admob : public engine::Controller {
public:
    admob(engine::Widget root, services::AdNetwork& network) : Controller(root), network_(network) {}

    // Until the game starts again.
    void hide_banner() { network_.hide_banner(); }
    // If one is loaded; then it loads the next.
    void show_interstitial();

private:
    void start() override;
    void load_interstitial();

    services::AdNetwork& network_;
};

}  // namespace ads
