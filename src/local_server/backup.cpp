// Backups, and the restores that the operator marks.
//
// A player's record is the latest text of each field. Marking a restore freezes a copy of one, because the game that
// asks for it uploads its own state in the same breath.

#include <algorithm>

#include "base/text.h"
#include "local_server/feature.h"

namespace local_server {
namespace {

// What a restore needs and the backup does not carry, from the requests that do.
const std::map<std::string_view, std::vector<std::string>> overheard = {
    {"quorvel_allow_rank_insert.php", {"money"}},
    {"quorvel_insert_trackingInfo2.php", {"money"}},
    {"quorvel_allow_rank_insert2.php", {"quorvel_lv"}},
    {"quorvel_allow_rank_insert3.php", {"allow_lv"}},
    {"quorvel_allow_rank_myPvpInfoSetInsert14.php",
     {"pet1_lv", "pet2_lv", "pet3_lv", "pet4_lv", "pet5_lv", "pet6_lv", "pet7_lv", "pet8_lv"}},
    {"quorvel_insert_maxstage.php", {"boss_stage_now"}},
    {"quorvel_mission_top4.php", {"boss_stage_now"}},
    {"insert_myRank.php", {"mode1_stage"}},
};

// Early uploads carry 0 for these, and a game never recovers from a restored 0.
constexpr std::string_view counted_from_one[] = {
    "intNowLv3", "intNowLv4", "intNowLv5",          "intNowLv6",      "intNowLv7",  "girl1_lv", "girl2_lv",   "tank_lv",
    "fly_lv",    "guide_num", "dun3_garchar_grade", "boss_stage_now", "quorvel_lv", "allow_lv", "mode1_stage"};

// The primary key (id, field) turns the insert into an overwrite, and a field that a request
// leaves out keeps its earlier value.
void remember(State& state, const std::string& id, const std::string& field, const std::string& value) {
    state.db.run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {id, field, value});
}

std::string save(State& state, const Query& query) {
    constexpr std::size_t most_fields = 200;
    query.check_key("dia");
    const auto fields = query.all();
    // The limit is tested before the first write, so an upload that is too large leaves the record
    // as it was.
    if (fields.size() > most_fields) throw Refusal("too many fields");
    for (const auto& [field, value] : fields) {
        // The id is already half of the row's key, and Key only signs the request. Any other name
        // is stored as it comes; the layouts decide later which of them a restore sends.
        if (field != "id" && field != "Key") remember(state, query.id(), field, value);
    }
    return "ok";
}

// Copies the listed fields out of requests that other endpoints answer. The money sent to
// quorvel_allow_rank_insert.php, for instance, scores on a board and also lands in records, from
// where quorvel_load2Data2_9.php can give it back.
void overhear(State& state, std::string_view path, const Query& query) {
    const auto fields = overheard.find(path);
    if (fields == overheard.end()) return;
    for (const std::string& field : fields->second) {
        // A missing value, or one that is no whole number, is passed over and the earlier one
        // stays.
        if (query.has(field) && base::parse<std::int64_t>(query.text(field)))
            remember(state, query.id(), field, query.text(field));
    }
}

// Answers "false", or "true," and the number of the mark, such as "true,7". The later steps must
// bring that number back as loadID, where own_restore compares it with the player.
std::string is_restore_due(State& state, const Query& query) {
    query.check_key("dia");
    const std::string restore = state.db.text("SELECT number FROM restores WHERE id = ?", {query.id()});
    return restore.empty() ? "false" : "true," + restore;
}

// The number of the restore that was marked for this player; nobody else is served it.
std::int64_t own_restore(State& state, const Query& query) {
    query.check_key("dia");
    const std::int64_t number = query.number("loadID");
    // The fallback for an unknown number is a line break and not an empty text, because an empty
    // id would equal the latter and pass.
    if (state.db.text("SELECT id FROM restores WHERE number = ?", {number}, "\n") != query.id())
        throw Refusal("no such restore");
    return number;
}

// A layout is field names with the reply's own "," and "." between them.
std::string fill(State& state, std::int64_t restore, std::string_view layout) {
    // Only names are replaced by values; the dividers and the order stay. If intNowLv7 is saved as
    // 0 and pvp_key is not saved at all, "intNowLv7.pvp_key" becomes "1.0".
    std::vector<std::string> groups = base::split(layout, ".");
    for (std::string& group : groups) {
        std::vector<std::string> fields = base::split(group);
        for (std::string& field : fields) {
            // This has to be settled first, since the next line overwrites the name with its
            // value.
            const bool from_one = std::ranges::count(counted_from_one, field) > 0;
            field = state.db.text("SELECT value FROM snapshots WHERE restore = ? AND field = ?", {restore, field}, "0");
            // A missing field, a text that does not parse and a number below 1 all end as "1";
            // "12" stays "12".
            if (from_one && base::parse<int>(field).value_or(0) < 1) field = "1";
        }
        group = base::join(fields);
    }
    return base::join(groups, ".");
}

// Drops a player's mark together with its frozen copy, and does nothing if there is none. The
// snapshots go first, because their numbers are found through the row in restores; the other order
// would leave them behind with no owner.
void unmark(State& state, const std::string& id) {
    state.db.run("DELETE FROM snapshots WHERE restore IN (SELECT number FROM restores WHERE id = ?)", {id});
    state.db.run("DELETE FROM restores WHERE id = ?", {id});
}

// The lambda keeps a view of the layout and not a copy, so the text must outlive the endpoint, as
// the string literals below do. A step only reads, so it can be asked for again until the mark is
// cleared.
Endpoint step(const char* path, std::string_view layout) {
    return {path,
            [layout](State& state, const Query& query) { return fill(state, own_restore(state, query), layout); }};
}

// Only the last step clears the mark, so a chain that broke starts again at the next visit to the hub.
std::string last_step(State& state, const Query& query) {
    const std::int64_t restore = own_restore(state, query);
    // The reply is put together while the snapshot still exists; unmark below deletes the rows
    // that it reads.
    std::string reply = fill(
        state, restore,
        "dun1_ticket,dun1_stone,dun1_effect,dun1_stage,dun1_dragon,dun1_piece,dun2_ticket,dun2_stone,dun2_effect,"
        "dun2_stage,dun2_dragon,dun2_piece,choDun1_ticket_cnt,choDun2_ticket_cnt,dun1_dragon2,dun3_ticket,dun3_stone,"
        "dun3_effect,dun3_piece,dun3_garchar_grade,dun3_garchar_cnt,dun3_garchar_ticket,dun3_itemlist,cho_dun4_ticket,"
        "cho_dun4_stone,cho_dun4_piece,cho_dun4_step,quorvel_incre_ticket_cnt");
    // The whole record goes before the copy comes in. Otherwise fields that the snapshot lacks
    // would survive from the replaced state, and those that it has would collide on the primary
    // key.
    state.db.run("DELETE FROM records WHERE id = ?", {query.id()});
    state.db.run("INSERT INTO records SELECT ?, field, value FROM snapshots WHERE restore = ?", {query.id(), restore});
    unmark(state, query.id());
    return reply;
}

// Takes one nickname or two. With one, front and back are the same word and the player gets back
// their own record; with two, the second gets the record of the first, which itself stays
// untouched.
std::string mark_restore(State& state, const std::vector<std::string>& words) {
    const std::string& from = words[0];
    const std::string& to = words.back();
    // Rows alone prove no backup, because overhear writes some for players who never uploaded one.
    // It never writes dia, so that field shows that a save took place.
    if (state.db.number("SELECT count(*) FROM records WHERE id = ? AND field = 'dia'", {from}) == 0) {
        throw Refusal("there is no backup of " + from);
    }
    // A player has one mark at most, as the id is UNIQUE in restores, and the insert would fail on
    // an older one. Coming after the check above, this leaves the older mark alone when the
    // command is refused.
    unmark(state, to);
    const std::int64_t restore = state.db.number("INSERT INTO restores (id) VALUES (?) RETURNING number", {to});
    state.db.run("INSERT INTO snapshots SELECT ?, field, value FROM records WHERE id = ?", {restore, from});
    return to + " gets the backup of " + from + " at the next visit to the hub";
}

// The date comes from the same clock that the attendance calendar uses.
std::string todays_date(State& state, const Query& query) {
    query.check_key("diamond");
    return state.now().date();
}

// Checks the key and acknowledges the upload, but stores nothing of it.
std::string accept(State&, const Query& query) {
    query.check_key("dia");
    return "ok";
}

// AUTOINCREMENT never hands out a number twice, so a loadID left over from a cleared mark cannot
// match a later one. The replies carry values without names, so moving a name within a layout
// shifts what the game reads at each place after it.
const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS records (id TEXT, field TEXT, value TEXT NOT NULL, PRIMARY KEY (id, field));"
              "CREATE TABLE IF NOT EXISTS restores (number INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE NOT NULL);"
              "CREATE TABLE IF NOT EXISTS snapshots (restore INTEGER, field TEXT, value TEXT NOT NULL,"
              " PRIMARY KEY (restore, field))",
    .endpoints =
        {{"quorvel_insert_datasave22_7.php", save},
         {"quorvel_insert_itemLv.php", accept},
         {"chk_package_date.php", todays_date},
         {"quorvel_isLoad.php", is_restore_due},
         step("quorvel_loadData2.php",
              "girl1,girl2,tank,fly,girl1_lv,girl2_lv,tank_lv,fly_lv,angel,angel_colltime,angel_power"),
         step("quorvel_load2Data2_9.php",
              "inapp,money,dia,quorvel_lv,allow_lv,quorvel_step,pet1_lv,pet2_lv,item1_lv,item2_lv,item3_lv,item4_lv,"
              "item5_lv,item6_lv,item7_lv,item8_lv,boss_stage_now,pet3_lv,pet4_lv,gold_money,pet5_lv,pet6_lv,ruby,"
              "pet7_lv,pet8_lv,mode1_stage,quorvel_incre_step"),
         step("quorvel_loadData_u4.php", "art_c.art_b.art_a.art_s.art_ss.art_u.art_sss.art_L.art_m"),
         step("quorvel_load4Data4.php",
              "autoclick1,autoclick2,autoclick3,speedenhence,noads1,noads2,pvp1,pvp2,pvp2_1,pvp2_2,pvp3_1,pvp3_2,pvp4,"
              "pvp5,gold2,noads3,dun1_package,dun2_package,cho_dun1_package"),
         step("quorvel_loadData_new2_8.php",
              "intNowLv3,intNowLv4,intNowLv5,intNowLv6,intNowLv7.pvp_key.pvp_stone1.pvp_stone2."
              "chowor1_lv,chowor2_lv,chowor3_lv,chowor4_lv,chowor6_lv.event1_ticket_cnt,event2_ticket_cnt,"
              "event3_ticket_cnt,pvp_rwd_step,chowor6_iap_step,gold_step,guide_num,pvp_dia_step,pvp_point_chck"),
         {"quorvel_load6Data_new2_11.php", last_step}},
    .commands = {{"restore", "OLD_NICKNAME [NEW_NICKNAME]",
                  "Marks a restore: the new nickname, or else the old one itself, gets the old one's backup.",
                  mark_restore}},
    .overhear = overhear,
});

}  // namespace
}  // namespace local_server
