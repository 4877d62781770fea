#include "sync/upload.h"

#include "base/date_time.h"
#include "core/request.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "sync/columns.h"

namespace backup {
namespace {

void track(std::string_view endpoint, std::initializer_list<std::string_view> names) {
    core::Request request(endpoint);
    request.id().add("dia", wallet::diamonds());
    for (const std::string_view name : names) request.add(name, column(name).value());
    request.key(wallet::diamonds()).send();
}

void reset_purchases(int tab) {
    for (int item = 1; item <= 6; ++item) keys::package_buy_cnt(tab, item).set(0);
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

void art_Tracking() {
    track("quorvel_insert_artinfo.php", {"art_c", "art_b", "art_a", "art_s", "art_ss"});
}

void pet_Tracking() {
    track("quorvel_insert_petinfo.php", {"girl1", "girl2", "tank", "fly", "girl1_lv", "girl2_lv", "tank_lv", "fly_lv"});
}

void item_upgra_Tracking() {
    track("quorvel_insert_itemLv.php",
          {"intNowLv3", "intNowLv4", "intNowLv5", "intNowLv6", "intNowLv7", "pvp_key", "pvp_stone1", "pvp_stone2"});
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
    if (!reply || reply->size() < 10 || *reply == keys::package_Date.get()) co_return;

    // Any separators will do, and whatever follows the day is not read.
    std::string day = reply->substr(0, 10);
    day[4] = day[7] = '-';
    const auto date = base::DateTime::parse(day);
    if (!date) co_return;
    keys::package_Date.set(*reply);
    reset_purchases(daily);
    if (date->weekday() == base::Weekday::friday) reset_purchases(weekly);
    if (date->day() == 1) reset_purchases(monthly);
}

}  // namespace backup
