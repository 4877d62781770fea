#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

enum class Weekday { sunday, monday, tuesday, wednesday, thursday, friday, saturday };

// A moment on the wall calendar, to the second and with no time zone.
class DateTime {
public:
    static constexpr std::int64_t seconds_per_day = 24 * 60 * 60;

    DateTime() = default;
    // The machine's local time. Game code asks the engine's clock instead, which tests can set.
    static DateTime system_now();
    // Reads "2027-01-31" or "2027-01-31 09:00:00", also with slashes. A day that does not exist is refused.
    static std::optional<DateTime> parse(std::string_view text);

    // Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    std::string date() const { return format("yyyy-MM-dd"); }

    int year() const;
    int month() const;
    int day() const;
    Weekday weekday() const;
    int hour() const { return second_of_day() / 3600; }
    int minute() const { return second_of_day() / 60 % 60; }
    // Days since 1970-01-01.
    std::int64_t day_number() const;

    DateTime operator+(std::int64_t seconds) const { return DateTime(seconds_ + seconds); }
    // The difference in seconds.
    std::int64_t operator-(DateTime earlier) const { return seconds_ - earlier.seconds_; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}
    int second_of_day() const { return static_cast<int>(seconds_ - day_number() * seconds_per_day); }

    std::int64_t seconds_ = 0;
};

}  // namespace base
