// Every endpoint whose reply the game reads is given every kind of bad reply.

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "ads/limits.h"
#include "base/text.h"
#include "local_server/server.h"
#include "menu/reports.h"
#include "modes/towers/period_towers.h"
#include "playtest/monkey.h"
#include "support/scene_test.h"
#include "sync/restore_steps.h"

namespace {

using namespace core::scenes;
using Values = engine::SaveStore::Values;
using Words = std::vector<std::string>;

// The kinds of reply that are made from the server's real one. Any other kind is known by its first field.
constexpr const char* cut = "(cut)";
constexpr const char* extra = "(extra fields)";
constexpr const char* huge = "(huge numbers)";
// A reply that ends in a number of two digits or more, without its last digit. A reply cut on the way fails; one that
// the server itself ends inside a number reads as a smaller number, which no reader can tell from a true one.
constexpr const char* short_number = "(last digit cut)";

// Taps are button names between blanks. "?name" taps it if it is there, "field=text" types, and a number waits that
// many seconds.
struct Row {
    const char* name;
    Words endpoints;
    int scene;
    // What makes the game ask. The scene is loaded anew each time, except the main play scene, which is slow to load:
    // there `way` is tapped once, and the taps end where they began.
    std::string taps = {};
    std::string way = {};
    // The kinds of reply that are proper answers here.
    Words valid = {};
    // Proper answers too, which the game must take: each leaves the save otherwise than a failure does.
    Words taken = {};
    // Keys that the taps change whatever the server says. They must end as they do when the request fails.
    Words anyway = {};
    void (*prepare)(playtest::Driver&) = [](playtest::Driver&) {};
    void (*before_each)(playtest::Driver&) = [](playtest::Driver&) {};
};

// Keys that only note what was last shown.
const Words notes = {"deal_rank",           "chatting_idx",     "saved_chat_mess",       "menu_scene_rwd",
                     "enemyInfo_PVPdegree", "quorvel_pvp_step", "quorvel_incre_pvp_step"};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

void use_up_videos(playtest::Driver&) {
    for (const ads::DailyCount& count : {ads::free_gems1, ads::free_gems2, ads::dungeon_tickets}) {
        count.views.set(count.cap);
    }
}

void buy_packages(playtest::Driver&) {
    keys::package_buy_cnt(1, 1).set(1);
    keys::cho_dun_package(1).set(1);
}

void mark_restore(playtest::Driver& game) {
    game.server().command({"restore", keys::gameID.get()});
}

// So that the steps which are answered well change nothing more.
void restore_once(playtest::Driver& game) {
    keys::isBuyed_tank.set(1);
    keys::isBuyed_autoAllow.set(1);
    menu::rankUpdate();
    game.load(hub);
    mark_restore(game);
    game.load(hub);
    game.step(20);
}

Words restore_endpoints() {
    Words endpoints = {"quorvel_isLoad.php"};
    for (int step = 1; step <= backup::restore_step_count; ++step)
        endpoints.emplace_back(backup::restore_endpoint(step));
    return endpoints;
}

void issue_coupons(playtest::Driver& game) {
    game.server().command({"vip", keys::gameID.get()});
    for (const std::string window : {"1", "2", "3", "4", "5"}) {
        const bool event = window == "2" || window == "3";
        game.server().command({"coupon", window, "code", event ? "b2" : "dia", "500", keys::gameID.get()});
    }
}

Row coupon(const char* name, std::string endpoint, const std::string& window, Words valid) {
    return {.name = name,
            .endpoints = {std::move(endpoint)},
            .scene = play,
            .taps = "setting_coupon_box_okBt" + window,
            .way = fmt::format("bt_game5 useCoupon coupon_bt{0} txt_input{0}=code", window),
            .valid = std::move(valid),
            .prepare = issue_coupons};
}

Row coupon_period(const char* name, std::string endpoint, const std::string& window) {
    return {name,
            {std::move(endpoint)},
            play,
            fmt::format("coupon_bt{0} ?setting_coupon_box_cancleBt{0} ?alertMessage_okBt", window),
            "bt_game5 useCoupon"};
}

// clang-format off
const Row rows[] = {
    {"StoreVersion", {"quorvel_chk_store_version.php"}, title},
    {"Event", {"quorvel_chk_event.php"}, title},
    {"Login", {"quorvel_allow_login.php"}, registration, "gameIdText=새이름 gameLogin"},
    {.name = "OldLogin", .endpoints = {"allow_login.php"}, .scene = old_registration,
     .taps = "gameIdText=새이름 gameLogin", .prepare = [](playtest::Driver&) { keys::isLogined.erase(); }},

    {.name = "PackageDate", .endpoints = {"chk_package_date.php"}, .scene = hub, .prepare = buy_packages},
    {.name = "VideoDate", .endpoints = {"chk_date.php"}, .scene = hub,
     .taps = "videoBtCon(1) bt_video_rwd3/openWin1 bt_Ok", .prepare = use_up_videos},
    {.name = "Restore", .endpoints = restore_endpoints(), .scene = hub, .taps = "0.2", .valid = {extra, short_number},
     .prepare = restore_once, .before_each = mark_restore},
    {.name = "Attendance", .endpoints = {"quorvel_attend_chk_get.php"}, .scene = hub, .taps = "bt_attdChk",
     .valid = {extra}, .anyway = {"getAteend"}},
    {.name = "DailyReward", .endpoints = {"quorvel_daily_reward_get.php"}, .scene = hub,
     .taps = "videoBtCon(1) bt_video_rwd/openWin1"},
    {.name = "DailyReward2", .endpoints = {"quorvel_daily_reward_get2.php"}, .scene = hub,
     .taps = "videoBtCon(1) bt_video_rwd2/openWin1"},
    {.name = "Chat", .endpoints = {"chatting_my_rank_select2.php", "chatting_refreshChk.php", "chatting_control_new.php"},
     .scene = hub, .taps = "1.2",
     .prepare = [](playtest::Driver& game) {
         game.wait(0.5);
         game.type("message", "반갑습니다");
         game.tap("sendMessage");
         keys::chatting_idx.set(0);
     }},
    {"ArenaHours", {"pvp_timeChk.php"}, hub, "bt_gameMode2"},
    // The key that pays for the fight comes back when there is none. A record of the largest numbers is a record all
    // the same: a degree beyond the marks is still a degree, and the fight goes on. One below 0 is refused.
    {.name = "ArenaRecord", .endpoints = {"allow_rank_myPvpInfo_2.php"}, .scene = hub, .taps = "bt_gameMode2 0.2",
     .taken = {extra, "2147483647"}},
    {.name = "ArenaOpponent", .endpoints = {"quorvel_allow_rank_enemyPvpInfo6_8-2-8.php"}, .scene = hub,
     .taps = "bt_gameMode2 0.2", .taken = {extra, "2147483647"},
     .anyway = {"myInfo_PVPdegree", "myInfo_PVPpoint"}},
    {.name = "ArenaRanking", .endpoints = {"quorvel_pvp_rank_select2.php", "quorvel_pvp_my_rank_select2.php"},
     .scene = arena, .taps = "pvp_rank_info_bt3"},
    {.name = "ArenaReward", .endpoints = {"quorvel_pvp_get_reward.php"}, .scene = arena, .taps = "pvp_reward_info_bt4",
     .valid = {extra}},

    {.name = "TowerPeriods", .endpoints = {"quorvel_mission_top4.php"}, .scene = tower_menu, .valid = {extra},
     .prepare = [](playtest::Driver&) {
         for (const auto& tower : towers::period_towers()) {
             tower.floor_key.set(5);
             if (tower.admission) tower.admission->set(1);
         }
     }},
    {"TowerBoard", {"allow_boss_all_rank_select.php", "allow_boss_my_rank_select.php"}, tower_menu, "bt_rankBt"},
    {"DamageBoard", {"allow_frimd1_my_rank_select.php", "allow_frimd1_all_rank_select.php"}, damage_contest,
     "open_rankBt"},
    {"HealthBoard", {"allow_frimd2_my_rank_select.php", "allow_frimd2_all_rank_select.php"}, tank_contest, "open_rankBt"},
    {"DefenceBoard", {"allow_frimd2_2_my_rank_select.php", "allow_frimd2_2_all_rank_select.php"}, tank_contest,
     "open_rankBt bt_rankTab2"},

    {.name = "FireTickets", .endpoints = {"quorvel_chk_dun1_ticket_get.php"}, .scene = element_dungeon_menu,
     .taps = "dungeon1_bt_click(12) bt_dun1_sub1 bt_get_ticket", .valid = {"true"}},
    {.name = "EarthTickets", .endpoints = {"quorvel_chk_dun2_ticket_get.php"}, .scene = element_dungeon_menu,
     .taps = "dungeon2_bt_click(12) bt_dun2_sub2 bt_get_ticket2", .valid = {"true"},
     .prepare = [](playtest::Driver&) { keys::dungeon_effect(2).set(5000); }},
    {.name = "WaterTickets", .endpoints = {"quorvel_chk_dun3_ticket_get.php"}, .scene = element_dungeon_menu,
     .taps = "openWindow_dun3 bt_get_ticket2", .valid = {"true"}},
    {.name = "GoldTickets", .endpoints = {"quorvel_chk_cho_dun1_ticket_get2.php"}, .scene = beginner_dungeon_menu,
     .taps = "bt_dun(0) bt_get_ticket", .valid = {"true"}, .prepare = buy_packages},
    {.name = "TicketVideos", .endpoints = {"quorvel_chk_cho_dun1_ticket_get.php"}, .scene = beginner_dungeon_menu,
     .taps = "bt_dun(0) openWin1 bt_Ok", .valid = {"true"}, .anyway = {"cho_dun1_package"},
     .prepare = use_up_videos},

    {"GoldBoard", {"allow_rank_select_2.php", "allow_my_rank_select_2.php"}, play, "window1Bt1", "bt_game4"},
    {"PassiveBoard", {"allow_rank_select2.php", "allow_my_rank_select2.php"}, play, "window1Bt2", "bt_game4"},
    {"ArrowBoard", {"allow_rank_select3.php", "allow_my_rank_select3.php"}, play, "window1Bt3", "bt_game4"},
    {"StageBoard", {"allow_mode1_all_rank_select.php", "allow_mode1_my_rank_select.php"}, play, "getRank close_rank"},
    coupon_period("CouponPeriod1", "quorvel_chk_hungry_indis.php", ""),
    coupon_period("CouponPeriod2", "quorvel_chk_hungry.php", "2"),
    coupon_period("CouponPeriod3", "quorvel_chk_hungry2.php", "3"),
    coupon("Coupon1", "quorvel_coupon_n_select.php", "", {extra, short_number}),
    coupon("Coupon2", "quorvel_coupon_top10.php", "2", {}),
    coupon("Coupon3", "quorvel_coupon3_2.php", "3", {}),
    coupon("Coupon4", "quorvel_coupon_n2_select.php", "4", {extra, short_number}),
    coupon("Coupon5", "quorvel_coupon_vip.php", "5", {extra, short_number}),
    // A video that was watched is paid.
    {.name = "VideoSeconds", .endpoints = {"insert_orvid_check_sel.php"}, .scene = play,
     .taps = "orvidadsBt alertMessage_okBt 5.2 ad_close 0.2 alertMessage_okBt2", .way = "UIButton_click(6)",
     .anyway = {"diamond", "orvid_cntShow", "orvidShownCnt", "mission_cnt_now6"}},
    {"OfferWall", {"GetList.php"}, play, "window1Bt3 window1Bt3_2", "bt_game7"},
};
// clang-format on

bool has(const Words& words, const std::string& word) {
    return std::ranges::count(words, word) > 0;
}

class HostileServer : public SceneTest, public testing::WithParamInterface<Row> {
protected:
    void act(const std::string& taps) {
        for (const std::string& word : base::split(taps, " ")) {
            const Words typed = base::split(word, "=");
            if (const auto seconds = base::parse<double>(word)) {
                game->wait(*seconds);
            } else if (typed.size() == 2) {
                game->type(typed[0], typed[1]);
            } else if (word.starts_with('?')) {
                if (has(game->buttons(), word.substr(1))) tap({word.substr(1)});
            } else if (!word.empty()) {
                tap({word});
            }
        }
    }

    // Has the game ask and get that reply, from the save as it was prepared. Returns the keys that changed.
    std::map<std::string, std::string> changes_after(const std::string& endpoint, const engine::Reply& reply) {
        auto& store = engine::SaveStore::current();
        // Leaving a scene may write keys too.
        if (row.scene != play) game->load(empty_relay);
        for (const auto& [key, value] : Values(store.values())) {
            if (!prepared.contains(key)) store.erase(key);
        }
        for (const auto& [key, value] : prepared) store.set(key, value);
        row.before_each(*game);
        game->reply(endpoint, reply);
        game->requests();

        if (row.scene != play) game->load(row.scene);
        game->step(3);
        act(row.taps);
        game->step(3);

        asked.clear();
        for (const std::string& request : game->requests()) {
            if (base::split(request, "?")[0] == endpoint) asked = request;
        }
        EXPECT_NE(asked, "") << "it was not asked";
        EXPECT_THAT(game->buttons(), testing::Not(testing::IsEmpty()));

        std::map<std::string, std::string> changes;
        for (const auto& [key, value] : store.values()) {
            const auto old = prepared.find(key);
            if (old == prepared.end() || old->second != value)
                changes[key] = std::visit([](const auto& now) { return fmt::to_string(now); }, value);
        }
        for (const auto& [key, value] : prepared) {
            if (!store.find(key)) changes[key] = "(erased)";
        }
        for (const std::string& key : notes) changes.erase(key);
        return changes;
    }

    // The shared hostile replies, and those made from what the server would have said to the last request.
    std::vector<std::pair<std::string, engine::Reply>> replies() {
        const std::string real = game->server().answer("/" + asked).body;
        std::vector<std::pair<std::string, engine::Reply>> replies = {{cut, real.substr(0, real.size() / 2)},
                                                                      {extra, real + ",7,extra"}};
        if (std::regex_search(real, std::regex("[0-9]{2}$")))
            replies.emplace_back(short_number, real.substr(0, real.size() - 1));
        const std::string swollen = std::regex_replace(real, std::regex("[0-9]+"), "99999999999999999999");
        if (swollen != real) replies.emplace_back(huge, swollen);
        for (const engine::Reply& reply : playtest::hostile_replies()) {
            if (reply) replies.emplace_back(*reply == "true," ? *reply : base::split(*reply)[0], reply);
        }
        return replies;
    }

    const Row& row = GetParam();
    Values prepared;
    std::string asked;
};

// A fault that the game reports is thrown by the driver, and so fails the test too.
TEST_P(HostileServer, GrantsNothingAndTakesNothing) {
    playtest::prepare_save(playtest::Progress::middle);
    row.scene == play ? enter_quiet_play() : enter_hub();
    if (row.scene != play && row.scene != old_registration) game->load(row.scene);
    game->step(5);
    act(row.way);
    row.prepare(*game);
    prepared = engine::SaveStore::current().values();

    for (const std::string& endpoint : row.endpoints) {
        SCOPED_TRACE(endpoint);
        const auto after_failure = changes_after(endpoint, std::nullopt);
        for (const auto& [key, value] : after_failure) {
            EXPECT_TRUE(has(row.anyway, key)) << "a failure made " << key << " " << value;
        }
        for (const auto& [kind, reply] : replies()) {
            SCOPED_TRACE(kind);
            if (has(row.taken, kind)) {
                EXPECT_NE(changes_after(endpoint, reply), after_failure) << "a proper answer was not taken";
            } else if (!has(row.valid, kind)) {
                EXPECT_EQ(changes_after(endpoint, reply), after_failure);
            }
        }
        game->let_server_answer(endpoint);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, HostileServer, testing::ValuesIn(rows), testing::PrintToStringParamName());

}  // namespace
