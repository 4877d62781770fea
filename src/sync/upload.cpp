#include "sync/upload.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "core/request.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "sync/columns.h"

namespace backup {
namespace {

void reset_purchases(int tab) {
    for (int item = 1; item <= 6; ++item) keys::package_buy_cnt(tab, item).set(0);
}

// The package shop's weeks begin on a Friday. 1970-01-02, day 1, was one.
std::int64_t shop_week(const base::DateTime& date) {
    return (date.day_number() - 1) / 7;
}

std::optional<base::DateTime> date_of(std::string day) {
    if (day.size() < 10) return std::nullopt;
    day.resize(10);
    day[4] = day[7] = '-';
    return base::DateTime::parse(day);
}

}  // namespace

void userTracking() {
    // The ring's roll switch is off again after every backup.
    keys::chowor_num(player::transcendence::ring).init();
    keys::chowor_num_on(player::transcendence::ring).set(0);

    core::Request request("quorvel_insert_datasave22_7.php");
    request.id();
    for (const Column& entry : columns()) request.add(entry.name, entry.value());
    request.key(wallet::diamonds()).send();
}

void item_upgra_Tracking() {
    core::Request request("quorvel_insert_itemLv.php");
    request.id().add("dia", wallet::diamonds());
    for (const char* name :
         {"intNowLv3", "intNowLv4", "intNowLv5", "intNowLv6", "intNowLv7", "pvp_key", "pvp_stone1", "pvp_stone2"}) {
        request.add(name, column(name).value());
    }
    request.key(wallet::diamonds()).send();
}

engine::Routine chk_package_date(engine::Controller&) {
    enum Tab : int { daily = 1, weekly, monthly };
    const int diamonds = wallet::diamonds();
    const auto reply = co_await core::Request("chk_package_date.php")
                           .id()
                           .add("diamond", diamonds)
                           .add("kind", "day")
                           .key(diamonds)
                           .send();
    if (!reply || reply->size() < 10) co_return;

    // Any separators will do, and whatever follows the day is not read.
    if (keys::package_Date.get().starts_with(reply->substr(0, 10))) co_return;
    const auto date = date_of(*reply);
    if (!date) co_return;
    // A week or a month in which the game was not opened on its first day still ends.
    const auto last = date_of(keys::package_Date.get());
    const bool later = last && *date > *last;
    keys::package_Date.set(*reply);
    reset_purchases(daily);
    if (date->weekday() == base::Weekday::friday || (later && shop_week(*date) != shop_week(*last)))
        reset_purchases(weekly);
    if (date->day() == 1 || (later && (date->year() != last->year() || date->month() != last->month())))
        reset_purchases(monthly);
}

}  // namespace backup
