#pragma once

#include <set>

#include "engine/controller.h"
#include "services/ad_networks.h"

// The stand-ins for what takes the screen from the game. They stand on the overlay, on a LocalAds.qml.
namespace services {

// Both advertising networks: a strip for the banner, and one card for every full-screen ad.
class LocalAds : public engine::Controller, public AdNetwork, public VideoNetwork {
public:
    explicit LocalAds(engine::Widget root);

    void load(Format format, const Request& request) override;
    bool is_loaded(Format format) const override { return loaded_.contains(format); }
    void show(Format format) override;
    void hide_banner() override { banner_wanted_ = false; }

    bool is_initialised() const override { return initialised_; }
    void initialise(const std::string& game_id, bool test_mode) override;
    bool is_ready(const std::string& placement) const override;
    void show(const std::string& placement, engine::Lifetime owner, std::function<void(Result)> report) override;

private:
    struct Showing {
        int steps = 0;  // until it has been watched
        std::string_view early_exit = "ad_close";
        std::function<void()> begin = [] {};
        std::function<void()> watched = [] {};
        std::function<void(bool watched)> end = [](bool) {};
    };

    void update() override;
    void finish_loads();
    void play();
    void draw_card();
    void close_card();

    engine::Widget banner_ = widget("ad_banner");
    engine::Widget card_ = widget("ad_card");
    std::set<Format> loading_;
    std::set<Format> loaded_;
    bool banner_wanted_ = false;
    bool initialised_ = false;
    std::optional<Showing> showing_;
};

// The store's page of another app. The game is paused while it is open, and installing only notes the package.
class LocalMarket : public engine::Controller {
public:
    explicit LocalMarket(engine::Widget root);

private:
    void open(std::string package);
    void show_state();

    engine::Widget page_ = widget("market_page");
    std::string package_;
};

}  // namespace services
