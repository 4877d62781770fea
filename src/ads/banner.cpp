/*
 * Loads and shows the banner at start if core::has_banner() allows it, and requests the first
 * interstitial only while isInapp is 0. Each interstitial shown is followed at once by a request
 * for the next.
 */
#include "ads/banner.h"

#include "core/game_system.h"
#include "player/keys.h"
#include "services/settings.h"

namespace ads {

using Format = services::AdNetwork::Format;
using services::settings;

void admob::start() {
    if (core::has_banner()) {
        network_.load(Format::banner, {settings().banner_unit, settings().test_device});
        network_.show(Format::banner);
    }
    if (keys::isInapp.get() == 0) load_interstitial();
}

void admob::show_interstitial() {
    if (!network_.is_loaded(Format::interstitial)) return;
    network_.show(Format::interstitial);
    load_interstitial();
}

void admob::load_interstitial() {
    network_.load(Format::interstitial, {settings().interstitial_unit, settings().test_device});
}

}  // namespace ads
