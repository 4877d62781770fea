// The limits of the rewarded videos, and the log of the second network's views.

#include "base/text.h"
#include "local_server/feature.h"

namespace local_server {
namespace {

// The replies are these words in lower case.
std::string yes_or_no(bool yes) {
    return yes ? "true" : "false";
}

std::string today(State& state, const Query& query) {
    query.check_key("orvid_cntShow");
    return state.now().date();
}

// Every reward endpoint comes through here, so the key check covers reading and taking alike.
std::int64_t taken_today(State& state, const Query& query, const std::string& reward) {
    query.check_key("ticket_cnt");
    return state.db.number("SELECT count(*) FROM video_rewards WHERE id = ? AND date = ? AND reward = ?",
                           {query.id(), state.now().date(), reward});
}

// Counts before it writes: with a limit of 1 the first call of the day inserts a row and succeeds,
// and the second finds 1 and is refused. A limit of 0 refuses every call.
bool take(State& state, const Query& query, const std::string& reward, std::int64_t daily_limit) {
    if (taken_today(state, query, reward) >= daily_limit) return false;
    // Only rows of the current date are ever counted, so the player's others can go; this keeps
    // the table small.
    state.db.run("DELETE FROM video_rewards WHERE id = ? AND date <> ?", {query.id(), state.now().date()});
    state.db.run("INSERT INTO video_rewards VALUES (?, ?, ?)", {query.id(), state.now().date(), reward});
    return true;
}

// Only looks and uses nothing up. It must be given the same reward name as the record() that
// belongs to it, or the two would count different rows.
auto is_open(std::string reward) {
    return [reward](State& state, const Query& query) { return yes_or_no(taken_today(state, query, reward) == 0); };
}

auto record(std::string reward) {
    return [reward](State& state, const Query& query) { return yes_or_no(take(state, query, reward, 1)); };
}

std::string more_ticket_videos(State& state, const Query& query) {
    // The option is read on each request, so a new limit applies at once. If it is not a number,
    // it counts as 0 and no video is allowed.
    return yes_or_no(take(state, query, "tickets", base::parse<int>(state.option("ticket_rounds")).value_or(0)));
}

std::string ticket_rounds(State& state, const std::vector<std::string>& words) {
    if (!words.empty()) {
        // Text that is no number becomes -1 and is refused together with negative numbers, before
        // anything is stored.
        if (base::parse<int>(words[0]).value_or(-1) < 0) throw Refusal("COUNT must be a whole number from 0");
        state.set_option("ticket_rounds", words[0]);
    }
    return state.option("ticket_rounds", "0");
}

// Only differences between two of these are used, so the starting point cancels out.
std::int64_t second_of(const State& state) {
    return state.now() - base::DateTime();
}

std::string video_started(State& state, const Query& query) {
    // The third value fills both started and ended, so a view that was never finished reads as 0.
    // The id is the primary key, so a new view replaces the player's last one.
    state.db.run("REPLACE INTO video_views VALUES (?1, ?2, ?3, ?3)",
                 {query.id(), query.number("show_cnt"), second_of(state)});
    return "ok";
}

std::string video_ended(State& state, const Query& query) {
    // Without a started view this changes no row, and the reply is still ok.
    state.db.run("UPDATE video_views SET ended = ? WHERE id = ?", {second_of(state), query.id()});
    return "ok";
}

std::string seconds_watched(State& state, const Query& query) {
    return state.db.text("SELECT ended - started FROM video_views WHERE id = ?", {query.id()}, "0");
}

// video_rewards has no primary key, because one player can take the same reward several times a
// day and each time is a row to be counted.
const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS video_rewards (id TEXT NOT NULL, date TEXT NOT NULL, reward TEXT NOT NULL);"
              "CREATE TABLE IF NOT EXISTS video_views (id TEXT PRIMARY KEY, earlier_views INTEGER NOT NULL, "
              "started INTEGER NOT NULL, ended INTEGER NOT NULL)",
    .endpoints = {{"chk_date.php", today},
                  {"quorvel_daily_reward_get.php", is_open("daily1")},
                  {"quorvel_daily_reward_get2.php", is_open("daily2")},
                  {"quorvel_daily_reward_set.php", record("daily1")},
                  {"quorvel_daily_reward_set2.php", record("daily2")},
                  {"quorvel_chk_cho_dun1_ticket_get.php", more_ticket_videos},
                  {"insert_orvid_check_start.php", video_started},
                  {"insert_orvid_check_end.php", video_ended},
                  {"insert_orvid_check_sel.php", seconds_watched}},
    .commands = {{"ticket-rounds", "[COUNT]", "Shows or sets how often a day ten more ticket videos are allowed.",
                  ticket_rounds}},
});

}  // namespace
}  // namespace local_server
