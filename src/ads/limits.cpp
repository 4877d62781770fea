/*
 * Ties a daily count to its date, and measures free gems 2's wait from a stored time stamp.
 */
#include "ads/limits.h"

#include <fmt/core.h>

#include "engine/clock.h"

namespace ads {

void DailyCount::turn_to(const std::string& today) const {
    if (date.get() == today) return;
    date.set(today);
    views.set(0);
}

void start_cool_down() {
    keys::rwd_dia2_showTime.set(engine::now().format("yyyy/MM/dd HH:mm:ss"));
}

std::optional<std::string> cool_down_text() {
    constexpr int cool_down_seconds = 300;
    const auto last = base::DateTime::parse(keys::rwd_dia2_showTime.get());
    // An unreadable time means no wait. After 55 seconds 245 are left, shown as (4:05).
    const std::int64_t left = last ? cool_down_seconds - (engine::now() - *last) : -1;
    if (left < 0) return std::nullopt;
    return fmt::format("({}:{:02})", left / 60, left % 60);
}

}  // namespace ads
