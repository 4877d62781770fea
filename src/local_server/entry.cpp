// The way into the game: version, event text, nicknames, the arena's opening hours, and the server's date.

#include "base/text.h"
#include "local_server/feature.h"

namespace local_server {
namespace {

using Words = std::vector<std::string>;

// True if the name was free. It is taken at once, because the request that records it may be lost.
bool reserve(State& state, const std::string& id) {
    // An existing name leaves 0 changes and keeps its first registration time.
    state.db.run("INSERT OR IGNORE INTO players VALUES (?, ?)", {id, state.now().format()});
    return state.db.changes() > 0;
}

// "false" means that the name was free and now belongs to the caller; "true" means that it is
// taken or empty. The same name sent twice therefore gives "false" and then "true".
std::string login_without_key(State& state, const Query& query) {
    return !query.id().empty() && reserve(state, query.id()) ? "false" : "true";
}

std::string login(State& state, const Query& query) {
    if (query.id().empty()) return "Input Your ID";
    // The key is tested before the name is reserved, so a wrong one takes no name. The digest
    // covers the id followed directly by _address.
    if (!query.key_is(query.id() + query.text("_address"))) return "hack";
    return login_without_key(state, query);
}

// Replies "ok" whether or not the name was already there, since login has normally reserved it.
std::string insert_id(State& state, const Query& query) {
    if (!query.id().empty()) reserve(state, query.id());
    return "ok";
}

// Gives "1" on Fridays from 23:30 to 23:59 by the server's clock, so a date set by the operator
// moves this too.
std::string arena_is_closed(State& state, const Query&) {
    const base::DateTime now = state.now();
    return now.weekday() == base::Weekday::friday && now.hour() == 23 && now.minute() >= 30 ? "1" : "0";
}

std::string app_version(State& state) {
    return state.option("version", "523");
}

std::string event_text(State& state) {
    return state.option("event", "0");
}

std::string set_version(State& state, const Words& words) {
    if (!words.empty() && !base::parse<int>(words[0])) throw Refusal("the version must be a number");
    if (!words.empty()) state.set_option("version", words[0]);
    return app_version(state);
}

// The game takes the event for a reply to some other request if its text is not a short line of words.
std::string set_event(State& state, const Words& words) {
    constexpr int longest = 20;
    const std::string text = words.empty() || words[0].empty() ? "0" : words[0];
    const bool plain = base::character_count(text) <= longest && text.find_first_of("<>,\r\n\t") == std::string::npos;
    // "0" is let through first because it ends the event, and would otherwise be refused as a
    // number. "12.5" and "true" are refused; "1+1 event" passes.
    if (text != "0" && (!plain || base::parse<double>(text) || text == "true" || text == "false")) {
        throw Refusal("the text must be a short line of words, with no \",\", \"<\" or \">\"");
    }
    // With no words the event is only shown. An empty word has become "0" above, so it ends the
    // event.
    if (!words.empty()) state.set_option("event", text);
    return event_text(state);
}

// "now" clears the offset, a date replaces it, and no words leave it alone. The clock is read
// again at the end, so the reply shows the new setting.
std::string set_date(State& state, const Words& words) {
    if (words == Words{"now"}) {
        state.set_option("clock_offset", "0");
    } else if (!words.empty()) {
        const auto date = base::DateTime::parse(words[0]);
        if (!date) throw Refusal("the date must look like \"2027-01-31 09:00:00\"");
        state.set_now(*date);
    }
    return state.now().format();
}

const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, registered TEXT NOT NULL)",
    .endpoints = {{"quorvel_chk_store_version.php", [](State& state, const Query&) { return app_version(state); }},
                  {"quorvel_chk_event.php", [](State& state, const Query&) { return event_text(state); }},
                  {"quorvel_allow_login.php", login},
                  {"allow_login.php", login_without_key},
                  {"quorvel_insertID.php", insert_id},
                  {"pvp_timeChk.php", arena_is_closed}},
    .commands = {{"version", "[NUMBER]", "Shows or sets the app version that games must have.", set_version},
                 {"event", "[TEXT]", "Shows or sets the text of the 1+1 event; 0 ends the event.", set_event},
                 {"date", "[DATE]", "Shows or sets the server's clock; \"now\" puts it right again.", set_date}},
});

}  // namespace
}  // namespace local_server
