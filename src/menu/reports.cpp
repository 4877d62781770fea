/*
 * Sends the player's values to the server, as single uploads for the ranking boards and as two
 * larger tracking requests. Each request carries the player's id and a key made from one of the
 * values it sends. The uploads return their pending reply, so a caller may wait for it, as the
 * ranking window does; the timer ignores the replies.
 */
#include "menu/reports.h"

#include "core/request.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/wallet.h"

namespace menu {
namespace {

using core::Request;

constexpr double TimeLeft = 180;

// The value goes in twice, as the named field and as the input of key(), and the two must agree.
engine::PendingReply upload(std::string_view path, std::string_view name, std::int64_t value) {
    return Request(path).id().add(name, value).key(value).send();
}

}  // namespace

engine::PendingReply upload_gold() {
    return upload("quorvel_allow_rank_insert.php", "money", wallet::money());
}

engine::PendingReply upload_passive_level() {
    return upload("quorvel_allow_rank_insert2.php", "quorvel_lv", keys::quorvelPassive_Lv.get());
}

engine::PendingReply upload_arrow_level() {
    return upload("quorvel_allow_rank_insert3.php", "allow_lv", keys::allow_Lv.get());
}

void rankUpdate() {
    upload_gold();
    upload_passive_level();
    upload_arrow_level();
}

void userTracking() {
    Request request("quorvel_insert_trackingInfo2.php");
    // Kept in a variable because the loop below adds more fields. The key and the sending have to
    // come last.
    request.id()
        .add("inst_time", keys::install_time.get())
        .add("money", wallet::money())
        .add("dia", wallet::diamonds())
        .add("version_code_now", keys::nowStoreVer.get())
        .add("inapp", keys::isInapp.get())
        .add("orvidads_shown_cnt", keys::orvidShownCnt.get());
    // The piece's number becomes part of the field name, so renumbering the pieces would change
    // what the server receives. The loop also relies on armour to ring being consecutive.
    for (int piece = player::piece::armour; piece <= player::piece::ring; ++piece) {
        request.add(fmt::format("item{}_lv", piece), keys::pvp_intNowLv(piece).get());
    }
    request.key(wallet::diamonds()).send();
}

void pet_Tracking() {
    // The level slots do not follow the order of the fields: tank and fly are at 1 and 2, the two
    // girls at 3 and 4.
    Request("quorvel_insert_petinfo.php")
        .id()
        .add("dia", wallet::diamonds())
        .add("girl1", keys::isBuyed_girl(1).exists())
        .add("girl2", keys::isBuyed_girl(2).exists())
        .add("tank", keys::isBuyed_tank.exists())
        .add("fly", keys::isBuyed_fly.exists())
        .add("girl1_lv", keys::tab2_intNowLv(3).get())
        .add("girl2_lv", keys::tab2_intNowLv(4).get())
        .add("tank_lv", keys::tab2_intNowLv(1).get())
        .add("fly_lv", keys::tab2_intNowLv(2).get())
        .key(wallet::diamonds())
        .send();
}

void ReportTimer::update() {
    const double now = engine::Clock::current().seconds();
    // nextTime starts at 0, so the first round goes out as soon as the clock is past zero.
    if (now <= nextTime) return;
    // Games that started together drift apart, and so do not all call the server at once.
    const int offset = engine::random_int(1, 51);
    // An offset of 20 makes the next gap 200 or 160 seconds. The time is set before the network
    // test, so that being offline logs one line per round and not one per update.
    nextTime = now + TimeLeft + (engine::random_int(1, 3) == 1 ? offset : -offset);
    if (!core::online()) return engine::log("{}", core::no_network_text);
    rankUpdate();
    userTracking();
    pet_Tracking();
}

}  // namespace menu
