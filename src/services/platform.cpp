/*
 * Answers the global accessors from the current Platform, so one must be alive when they are
 * called.
 */
#include "services/platform.h"

namespace services {

const Settings& settings() {
    return Platform::current().settings;
}

Device& device() {
    return Platform::current().device;
}

Analytics& analytics() {
    return Platform::current().analytics;
}

}  // namespace services
