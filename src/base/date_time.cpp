/*
 * Converts wall-clock time to and from text and calendar parts. A DateTime is one count of
 * seconds: its floored day number yields the date and weekday through the chrono calendar, and the
 * seconds left over yield the time of day. Parsing goes the other way, checking the shape, then
 * the ranges, and then adding up the seconds.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "base/text.h"

namespace base {
namespace {

std::chrono::sys_days days_of(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.day_number()));
}

std::chrono::year_month_day calendar(DateTime time) {
    return days_of(time);
}

bool has_shape(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Digits turn into 0 and slashes into dashes before comparing, so "2027/01/31" fits
        // "0000-00-00".
        const char c = text[i] >= '0' && text[i] <= '9' ? '0' : text[i] == '/' ? '-' : text[i];
        if (c != shape[i]) return false;
    }
    return true;
}

}  // namespace

DateTime DateTime::system_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone offset stores the local clock reading as if it were UTC, so later calendar
    // arithmetic needs no zone.
    return DateTime(now + local.tm_gmtoff);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    if (!has_shape(text, "0000-00-00") && !has_shape(text, "0000-00-00 00:00:00")) return std::nullopt;
    const auto field = [text](std::size_t at, std::size_t size = 2) {
        // The dereference relies on the shape check, which leaves only digits in these places. A
        // date alone ends before position 11, so its time fields read as 0.
        return at < text.size() ? *base::parse<int>(text.substr(at, size)) : 0;
    };
    const auto date = std::chrono::year(field(0, 4)) / field(5) / field(8);
    if (!date.ok() || field(11) > 23 || field(14) > 59 || field(17) > 59) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    // "1970-01-02 01:00:00" gives 1 * 86400 + 3600 = 90000.
    return DateTime(days * seconds_per_day + field(11) * 3600 + field(14) * 60 + field(17));
}

std::string DateTime::format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", year()}, {"MM", month()},
                                                       {"dd", day()},    {"HH", hour()},
                                                       {"mm", minute()}, {"ss", second_of_day() % 60}};
    std::string text(pattern);
    // Values are padded with zeros to the width of their code, so month 3 becomes "03". Case
    // separates MM, the month, from mm, the minute.
    for (const auto& [code, value] : fields) text = replace_all(text, code, fmt::format("{:0{}}", value, code.size()));
    return text;
}

int DateTime::year() const {
    return static_cast<int>(calendar(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendar(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendar(*this).day()));
}

Weekday DateTime::weekday() const {
    // c_encoding counts from Sunday as 0, so the order of the Weekday enum must stay as it is.
    return static_cast<Weekday>(std::chrono::weekday(days_of(*this)).c_encoding());
}

std::int64_t DateTime::day_number() const {
    // Floors instead of truncating, so times before 1970 fall on the right day: -1 second is day
    // -1, with 86399 seconds left over.
    return std::chrono::floor<std::chrono::days>(std::chrono::seconds(seconds_)).count();
}

}  // namespace base
