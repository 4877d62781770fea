// The codes of the game's five coupon windows, and the periods of the first three.
// A code is spent once; only a VIP code can be spent once by each VIP.

#include "base/text.h"
#include "local_server/feature.h"

namespace local_server {
namespace {

using Words = std::vector<std::string>;
// These numbers are stored as kind in both coupon tables and end the names of the period options,
// so renumbering would move issued codes to another window. The order matters too: the commands
// take hungry (3) and vip (5) as upper bounds.
enum Window : int { numbered = 1, top10, hungry, personal, vip };

// Callers pick the fields by position: owner 0, message 1, contents 2, amount 3. The primary key
// (kind, code) allows one row at most, so the first is the coupon.
std::optional<base::Database::Row> find_coupon(State& state, int window, const std::string& code) {
    const auto rows = state.db.run("SELECT owner, message, contents, amount FROM coupons WHERE kind = ? AND code = ?",
                                   {window, code});
    return rows.empty() ? std::nullopt : std::optional(rows[0]);
}

// Counts uses by any player, so it tells whether a single-use code is gone, not whether this
// player took it.
bool is_spent(State& state, int window, const std::string& code) {
    return state.db.number("SELECT count(*) FROM coupon_uses WHERE kind = ? AND code = ?", {window, code}) > 0;
}

// False if this player had spent it already.
bool spend(State& state, int window, const std::string& code, const std::string& id) {
    // The key (kind, code, id) turns a second try by the same player into an ignored insert with 0
    // changes, while another player's id makes a new row.
    state.db.run("INSERT OR IGNORE INTO coupon_uses VALUES (?, ?, ?, ?)", {window, code, id, state.now().format()});
    return state.db.changes() > 0;
}

// False if anyone had spent it already. Several games may have looked the code up before the first spent it.
bool spend_once(State& state, int window, const std::string& code, const std::string& id) {
    // The test and the insert are one statement, so no other use can slip in between. The table's
    // key alone would not do, since it lets a second player spend the same code.
    state.db.run(
        "INSERT INTO coupon_uses SELECT ?1, ?2, ?3, ?4 "
        "WHERE NOT EXISTS (SELECT 1 FROM coupon_uses WHERE kind = ?1 AND code = ?2)",
        {window, code, id, state.now().format()});
    return state.db.changes() > 0;
}

std::string period_of(State& state, int window) {
    return state.option("coupon_period" + std::to_string(window), "상시 진행");
}

Endpoint period(const char* path, int window) {
    return {path, [window](State& state, const Query&) { return period_of(state, window); }};
}

// Only looks: an unknown code gives "false", a spent one "used", and a fresh one its four fields.
// The code stays unspent until the matching use request.
Endpoint look_up(const char* path, int window) {
    return {path, [window](State& state, const Query& query) -> std::string {
                const auto coupon = find_coupon(state, window, query.text("couponID"));
                if (!coupon) return "false";
                return is_spent(state, window, query.text("couponID")) ? "used" : base::join(*coupon);
            }};
}

Endpoint use(const char* path, int window) {
    return {path, [window](State& state, const Query& query) -> std::string {
                const auto coupon = find_coupon(state, window, query.text("couponID"));
                // The test for a missing coupon comes first, because front() needs a row to read.
                // Only window 4 compares the owner; in window 1 the owner field is not looked at.
                if (!coupon || (window == personal && coupon->front() != query.text("userID")))
                    throw Refusal("not this player's coupon");
                return spend_once(state, window, query.text("couponID"), query.text("userID")) ? "ok" : "used";
            }};
}

// The replies are "c" for an unknown code, "d" for a player who has already spent a code in this
// window, "a" for a code that someone else has spent, and otherwise the contents.
Endpoint event(const char* path, int window) {
    return {path, [window](State& state, const Query& query) -> std::string {
                const std::string code = query.text("coupon");
                const std::string id = query.text("name");
                const auto coupon = find_coupon(state, window, code);
                if (!coupon) return "c";
                // This looks for the player and not the code, so each player gets one gift per
                // window. After spending one code of window 2, a second code there gives "d" and
                // stays unspent for others.
                if (state.db.number("SELECT count(*) FROM coupon_uses WHERE kind = ? AND id = ?", {window, id}) > 0)
                    return "d";
                if (!spend_once(state, window, code, id)) return "a";
                return coupon->at(2);
            }};
}

// "c" means that the player is no VIP, "a" that the code is unknown or already spent by this
// player. It uses spend, not spend_once, so that the same code still works for the next VIP.
std::string redeem_vip(State& state, const Query& query) {
    const std::string code = query.text("couponID");
    const std::string id = query.text("name");
    if (state.db.number("SELECT count(*) FROM vips WHERE id = ?", {id}) == 0) return "c";
    const auto coupon = find_coupon(state, vip, code);
    if (!coupon || !spend(state, vip, code, id)) return "a";
    // Skips field 0, the owner, and replies with message, contents and amount.
    return base::join({coupon->begin() + 1, coupon->end()});
}

// A word that is not a number becomes 0, which lies below the range and is refused with the rest.
int window_number(const std::string& word, int last) {
    const int window = base::parse<int>(word).value_or(0);
    if (window < 1 || window > last) throw Refusal("the window is a number from 1 to " + std::to_string(last));
    return window;
}

// The words come as window, code, gift, amount, owner, message, but the table wants owner and
// message before gift and amount, hence the indexes 1, 4, 5, 2, 3 below. With only "1 ABC gem" the
// row gets owner "-", the standard message, contents "gem" and amount "1".
std::string issue(State& state, const Words& words) {
    const int window = window_number(words[0], vip);
    if (window == personal && words.size() < 5) throw Refusal("a coupon of window 4 needs its owner's nickname");
    // The reply is split at commas and its empty fields are dropped, so each must hold something.
    const auto field = [&words](std::size_t i, const char* filler) {
        // The filler stands in only for a word that was left out; a word given as empty is
        // refused.
        if (i < words.size() && (words[i].empty() || words[i].find(',') != std::string::npos)) {
            throw Refusal("a field must not be empty or hold a comma");
        }
        return i < words.size() ? words[i] : filler;
    };
    if (find_coupon(state, window, words[1])) throw Refusal("that code has been issued already");
    state.db.run(
        "INSERT INTO coupons VALUES (?, ?, ?, ?, ?, ?)",
        {window, field(1, ""), field(4, "-"), field(5, "쿠폰 보상이 지급되었습니다!"), field(2, ""), field(3, "1")});
    return "issued";
}

// Without a text nothing is written and the current period is returned.
std::string set_period(State& state, const Words& words) {
    const int window = window_number(words[0], hungry);
    if (words.size() > 1) state.set_option("coupon_period" + std::to_string(window), words[1]);
    return period_of(state, window);
}

std::string add_vip(State& state, const Words& words) {
    state.db.run("INSERT OR IGNORE INTO vips VALUES (?)", {words[0]});
    return words[0] + " is a VIP";
}

// Windows 1 and 4 take two requests, a look-up and then a use. Windows 2, 3 and 5 check and spend
// in one.
const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS coupons (kind INTEGER, code TEXT, owner TEXT, message TEXT, contents TEXT,"
              " amount TEXT, PRIMARY KEY (kind, code));"
              "CREATE TABLE IF NOT EXISTS coupon_uses (kind INTEGER, code TEXT, id TEXT, at TEXT, PRIMARY KEY (kind, "
              "code, id));"
              "CREATE TABLE IF NOT EXISTS vips (id TEXT PRIMARY KEY)",
    .endpoints = {period("quorvel_chk_hungry_indis.php", numbered),
                  period("quorvel_chk_hungry.php", top10),
                  period("quorvel_chk_hungry2.php", hungry),
                  look_up("quorvel_coupon_n_select.php", numbered),
                  use("quorvel_coupon_use_n.php", numbered),
                  look_up("quorvel_coupon_n2_select.php", personal),
                  use("quorvel_coupon_use_n2.php", personal),
                  event("quorvel_coupon_top10.php", top10),
                  event("quorvel_coupon3_2.php", hungry),
                  {"quorvel_coupon_vip.php", redeem_vip}},
    .commands = {{"coupon", "WINDOW CODE GIFT [AMOUNT] [OWNER] [MESSAGE]", "Issues a code for coupon window 1 to 5.",
                  issue},
                 {"coupon-period", "WINDOW [TEXT]", "Shows or sets the period of window 1 to 3; 0 closes it.",
                  set_period},
                 {"vip", "NICKNAME", "Lets that player use the codes of window 5.", add_vip}},
});

}  // namespace
}  // namespace local_server
