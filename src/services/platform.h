#pragma once

#include "engine/current.h"
#include "services/ad_networks.h"
#include "services/analytics.h"
#include "services/device.h"
#include "services/settings.h"

namespace services {

// What one run of the game stands on. While it lives, settings(), device() and analytics() answer from it.
struct Platform : engine::Current<Platform> {
    Settings settings;
    LocalDevice device;
    LocalAnalytics analytics;
    AdSupply ad_supply;
};

}  // namespace services
