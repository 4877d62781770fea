/*
 * Writes each analytics call to the debug log as one line, its parts split by slashes.
 */
#include "services/analytics.h"

#include "engine/log.h"

namespace services {

void LocalAnalytics::start_tracking() {
    engine::log("analytics: tracking");
}

void LocalAnalytics::send_event(std::string_view category, std::string_view action, std::string_view label, int value) {
    engine::log("analytics: {} / {} / {} / {}", category, action, label, value);
}

}  // namespace services
