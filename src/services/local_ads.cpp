/*
 * Plays the ads of both networks on one card and shows the store's page, holding the game while
 * either is open. Loads and shows only note what is wanted; update() then answers the loads, sets
 * the banner and moves the card on by one step. The one showing_ carries the callbacks of the
 * network that asked, until close_card empties it and reports the end. The store's page needs no
 * steps and opens as soon as the device signals a store link.
 */
#include "services/local_ads.h"

#include <fmt/core.h>

#include <utility>

#include "engine/log.h"
#include "engine/runtime.h"
#include "services/platform.h"

namespace services {
namespace {

constexpr int video_steps = 5 * engine::steps_per_second;

// The three change together, or the game would stay held or the input captured with no page to
// leave by.
void take_screen(const engine::Widget& page, bool taken) {
    page.set_visible(taken);
    engine::input().set_captured(taken);
    engine::Runtime::current().hold(taken);
}

const AdSupply& supply() {
    return Platform::current().ad_supply;
}

bool in_stock(AdNetwork::Format format) {
    // Without a network nothing is in stock; with one, a banner always is.
    if (!device().reachable()) return false;
    if (format == AdNetwork::Format::video) return supply().videos;
    return format == AdNetwork::Format::banner || supply().interstitials;
}

}  // namespace

LocalAds::LocalAds(engine::Widget root) : Controller(root) {
    on_click("ad_close", &LocalAds::close_card);
    on_click("ad_skip", &LocalAds::close_card);
}

void LocalAds::load(Format format, const Request& request) {
    engine::log("ads: loading unit {}, test device \"{}\"", request.unit, request.test_device);
    loading_.insert(format);
}

void LocalAds::show(Format format) {
    if (format == Format::banner) {
        banner_wanted_ = true;
        return;
    }
    // The order matters: while another ad is showing the erase is not reached, so the load is kept
    // for later.
    if (showing_ || loaded_.erase(format) == 0) return;
    if (format == Format::interstitial) {
        // With no steps the card can be closed at once, and its empty callbacks tell nobody.
        showing_ = Showing{};
        return;
    }
    showing_ = Showing{.steps = video_steps,
                       .begin = [this] { started(); },
                       .watched = [this] { rewarded(); },
                       .end = [this](bool) { closed(); }};
}

void LocalAds::initialise(const std::string& game_id, bool test_mode) {
    engine::log("ads: second network for {}, test mode {}", game_id, test_mode);
    initialised_ = true;
}

bool LocalAds::is_ready(const std::string&) const {
    return initialised_ && !showing_ && in_stock(Format::video);
}

void LocalAds::show(const std::string& placement, engine::Lifetime owner, std::function<void(Result)> report) {
    // The owner is checked when the result is told, not when the video was asked for, as it may go
    // away in between.
    const auto tell = [owner, report](Result result) {
        if (!owner.expired()) report(result);
    };
    // A refusal is put off too, so the report does not run inside this call.
    if (!is_ready(placement) || supply().failing) return after(0, [tell] { tell(Result::failed); });
    showing_ = Showing{.steps = video_steps, .early_exit = "ad_skip", .end = [tell](bool watched) {
                           tell(watched ? Result::finished : Result::skipped);
                       }};
}

// Time stands still under the card, so everything here counts updates.
void LocalAds::update() {
    // Loads come first, so a banner that has just loaded shows in the same update.
    finish_loads();
    banner_.set_visible(banner_wanted_ && is_loaded(Format::banner));
    if (showing_) play();
}

void LocalAds::finish_loads() {
    // The set is emptied before any signal goes out. A handler that asks for another load adds to
    // the new set, which waits for the next update.
    for (const Format format : std::exchange(loading_, {})) {
        const bool filled = in_stock(format);
        if (filled) loaded_.insert(format);
        if (format == Format::video) filled ? loaded() : failed_to_load("no fill");
    }
}

void LocalAds::play() {
    // The first update only opens the card and the count starts with the next. At 0 steps
    // `watched` is called once, and after that the card just waits to be closed.
    if (!card_.visible()) {
        card_.set("video", showing_->steps > 0);
        take_screen(card_, true);
        showing_->begin();
    } else if (showing_->steps == 0) {
        return;
    } else if (--showing_->steps == 0) {
        showing_->watched();
    }
    draw_card();
}

void LocalAds::draw_card() {
    const int steps = showing_->steps;
    // Until the end a video of the second network offers "ad_skip", others "ad_close"; then it is
    // "ad_close" for all.
    const std::string_view exit = steps > 0 ? showing_->early_exit : "ad_close";
    for (const std::string_view button : {"ad_close", "ad_skip"}) widget(button).set_visible(button == exit);
    widget("ad_progress").set_value(1 - static_cast<float>(steps) / video_steps);
    // Rounded up, so a single step left still reads as 1 second.
    const int seconds = (steps + engine::steps_per_second - 1) / engine::steps_per_second;
    widget("ad_time").set_text(steps > 0 ? fmt::format("보상까지 {}초", seconds) : "시청 완료!");
}

void LocalAds::close_card() {
    if (!showing_) return;
    // Taken out before its callback runs, so that the callback can ask for the next ad without
    // being refused because this one is showing.
    const Showing shown = *std::exchange(showing_, std::nullopt);
    take_screen(card_, false);
    shown.end(shown.steps == 0);
}

LocalMarket::LocalMarket(engine::Widget root) : Controller(root) {
    Platform::current().device.market_opened.connect(lifetime(), [this](std::string package) { open(package); });
    on_click("market_install", [this] {
        if (!package_.empty()) Platform::current().device.installed.insert(package_);
        show_state();
    });
    on_click("market_back", [this] {
        // The screen is given back before the game hears that it resumes, the reverse of open().
        take_screen(page_, false);
        device().paused(false);
    });
}

void LocalMarket::open(std::string package) {
    package_ = std::move(package);
    widget("market_package").set_text(package_);
    show_state();
    take_screen(page_, true);
    device().paused(true);
}

void LocalMarket::show_state() {
    const bool installed = device().is_installed(package_);
    widget("market_install").set_text(installed ? "설치됨" : "설치");
    widget("market_install").set_enabled(!installed);
}

}  // namespace services
