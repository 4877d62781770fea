// The arena: each player's points and statistics, the choice of an opponent, the ranking and the weekly reward.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/text.h"
#include "local_server/boards.h"
#include "local_server/feature.h"
#include "local_server/rivals.h"

namespace local_server {
namespace {

// By the names of the result upload and of the backup. Whatever is missing is 0.
using Statistics = std::map<std::string, std::string>;

// The points from which degrees 1 to 21 are held. The game's grade window shows the same.
constexpr std::array<std::int64_t, 21> thresholds = {0,    20,   50,   90,   140,  200,  280,  380,  500,  650, 820,
                                                     1000, 1200, 1450, 1700, 2000, 2300, 2650, 3000, 3500, 4000};
constexpr int top_degree = thresholds.size();

constexpr std::string_view opponent_layout =
    "id,degree,points,rank,hp_max,quorvel_lv,allow_lv,def_max,speed_attack,pvp_avoid,pvp_pass,pvp_attack,pet1_lv,"
    "pet2_lv,pet3_lv,quorvel_grade,item7_lv,item8_lv,chowor6_lv,ignore_defence,ignore_attack,headshot,pet4_lv,pet5_lv,"
    "ignore_avoid,is_redata_update,is_redata_apply,pet6_lv,chowor1_lv,chowor2_lv,chowor3_lv,chowor4_lv,dun3_effect,"
    "pet7_lv,pet8_lv,quorvel_incre_step";

// The totals are digits of any length. They are kept in plain units and sent in the asker's.
constexpr std::array totals = {"hp_max", "def_max", "pvp_pass", "pvp_attack"};
constexpr std::string_view ten_thousand = "0000";
constexpr std::array uploaded_levels = {"pvp_avoid", "ignore_avoid", "quorvel_grade", "pet1_lv", "pet2_lv", "pet3_lv",
                                        "pet4_lv",   "pet5_lv",      "pet6_lv",       "pet7_lv", "pet8_lv"};
constexpr std::array uploaded_decimals = {"speed_attack", "ignore_defence", "ignore_attack", "headshot"};

int degree_of(std::int64_t points) {
    return std::max(1, static_cast<int>(std::ranges::upper_bound(thresholds, points) - thresholds.begin()));
}

// How many entries of an order lie before a key, and which entry stands at a place, each in a few dozen lookups of
// the primary key however many entries there are: a binary indexed tree over keys of 32 bits. Each tree of the table
// is one order.
class Tally {
public:
    Tally(State& state, std::int64_t tree) : state_(state), tree_(tree) {}

    void add(std::uint32_t key, std::int64_t count) {
        for (std::uint64_t node = std::uint64_t(key) + 1; node <= size; node += node & -node) {
            state_.db.run("INSERT INTO arena_tally VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET entries = entries + ?3",
                          {tree_, static_cast<std::int64_t>(node), count});
        }
    }

    std::int64_t before(std::uint32_t key) const {
        std::int64_t count = 0;
        for (std::uint64_t node = key; node > 0; node -= node & -node) count += at(node);
        return count;
    }
    std::int64_t all() const { return at(size); }

    // The key of the entry that has `place` entries before it.
    std::uint32_t key_at(std::int64_t place) const {
        std::uint64_t node = 0;
        for (std::uint64_t step = size; step > 0; step /= 2) {
            if (node + step > size) continue;
            const std::int64_t below = at(node + step);
            if (below > place) continue;
            node += step;
            place -= below;
        }
        return static_cast<std::uint32_t>(node);
    }

    static constexpr std::uint64_t size = std::uint64_t(1) << 32;

private:
    std::int64_t at(std::uint64_t node) const {
        return state_.db.number("SELECT entries FROM arena_tally WHERE tree = ? AND node = ?",
                                {tree_, static_cast<std::int64_t>(node)});
    }

    State& state_;
    std::int64_t tree_;
};

// The orders that are tallied. The standings run from the most points down, and players of equal points keep the
// order in which they came; each number of points has a tree of its own for that. The fighters, real players who have
// uploaded a result and so can be chosen as opponents, run from the fewest points up.
constexpr std::int64_t standings_tree = 0;
constexpr std::int64_t fighters_tree = -1;
std::int64_t arrivals_tree(std::int64_t points) {
    return 1 + std::int64_t(std::numeric_limits<std::int32_t>::max()) - points;
}
std::uint32_t descending(std::int64_t points) {
    return static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max() - points);
}
std::uint32_t ascending(std::int64_t points) {
    return static_cast<std::uint32_t>(points - std::numeric_limits<std::int32_t>::min());
}

// Whether a row of arena_players has statistics to fight with, looked up by its key.
const std::string fought = "EXISTS (SELECT 1 FROM arena_statistics WHERE arena_statistics.id = arena_players.id)";

// A player as the tallies know him. Points are kept within 32 bits.
struct Entry {
    std::int64_t row;
    std::int64_t points;
    bool fighter;
};

void tally(State& state, const Entry& entry, std::int64_t count) {
    Tally(state, standings_tree).add(descending(entry.points), count);
    Tally(state, arrivals_tree(entry.points)).add(static_cast<std::uint32_t>(entry.row), count);
    if (entry.fighter) Tally(state, fighters_tree).add(ascending(entry.points), count);
}

const std::string entry_of = "SELECT rowid, points, is_rival = 0 AND " + fought + " FROM arena_players ";

Entry read_entry(const base::Database::Row& row) {
    return {base::parse<std::int64_t>(row[0]).value_or(0), base::parse<std::int64_t>(row[1]).value_or(0),
            row[2] == "1"};
}

std::optional<Entry> find_entry(State& state, const std::string& id) {
    const auto rows = state.db.run(entry_of + "WHERE id = ?", {id});
    return rows.empty() ? std::nullopt : std::optional(read_entry(rows[0]));
}

// The place in the standings, from 1.
std::int64_t place_of(State& state, const Entry& entry) {
    return 1 + Tally(state, standings_tree).before(descending(entry.points)) +
           Tally(state, arrivals_tree(entry.points)).before(static_cast<std::uint32_t>(entry.row));
}

// Every change of a player's points, of his being a fighter, or a new player, goes through here.
void change(State& state, const std::string& id, const std::function<void()>& write) {
    const auto before = find_entry(state, id);
    write();
    const auto after = find_entry(state, id);
    if (before) tally(state, *before, -1);
    if (after) tally(state, *after, 1);
}

// The tallies are made anew when they do not count the players that the table holds, as in a file of an older server.
void check_tallies(State& state) {
    const std::int64_t players = state.db.number("SELECT count(*) FROM arena_players");
    const std::int64_t fighters =
        state.db.number("SELECT count(*) FROM arena_players WHERE is_rival = 0 AND " + fought);
    if (Tally(state, standings_tree).all() == players && Tally(state, fighters_tree).all() == fighters) return;
    state.db.run("DELETE FROM arena_tally");
    for (const auto& row : state.db.run(entry_of)) tally(state, read_entry(row), 1);
}

struct Standing {
    Standing(std::string place, const std::string& id, std::int64_t points)
        : rank(std::move(place)),
          name(base::replace_all(without_markers(id), ",", "，")),
          points(points),
          degree(degree_of(points)) {}
    Standing(State& state, const std::string& id, const Entry& entry)
        : Standing(std::to_string(place_of(state, entry)), id, entry.points) {}

    std::string line() const { return fmt::format("{},{},{}등급,{}", rank, name, degree, points); }

    std::string rank;
    std::string name;  // fit to be one field
    std::int64_t points;
    int degree;
};

// A player who is new to the arena enters it with no points.
Standing standing_of(State& state, const std::string& id) {
    auto entry = find_entry(state, shown_name(id));
    if (!entry) {
        change(state, id, [&] { state.db.run("INSERT INTO arena_players (id) VALUES (?)", {id}); });
        entry = find_entry(state, id);
    }
    return Standing(state, id, entry.value());
}

// `grade` runs from 0, a rival whom a new hero can kill, to 59. He loses to those from about 4 on.
Statistics rival_statistics(int grade) {
    const auto grown = [grade](double first, double ratio) {
        return fmt::format("{:.0f}", first * std::pow(ratio, grade));
    };
    const int veteran = std::max(0, grade - 8);
    Statistics rival = {{"hp_max", grown(40, 1.33)},
                        {"def_max", grown(1, 1.25)},
                        {"pvp_attack", grown(16, 1.22)},
                        {"pvp_pass", grown(10, 1.22)},
                        {"speed_attack", base::decimal(1 - grade / 150.0, 2)},
                        {"quorvel_lv", std::to_string(1 + grade / 2)},
                        {"allow_lv", std::to_string(1 + grade * grade / 24)},
                        {"quorvel_grade", std::to_string(grade < 5 ? 0 : (grade - 5) * 3 / 2)},
                        {"pvp_avoid", std::to_string(veteran)},
                        {"item7_lv", std::to_string(veteran / 3)},
                        {"item8_lv", std::to_string(veteran / 3)}};
    int dragons = veteran * 5 / 4;
    for (int kind = 1; kind <= 5; ++kind) {
        const int count = std::min(dragons, kind <= 3 ? 10 : 20);
        rival[fmt::format("pet{}_lv", kind)] = std::to_string(count);
        if (kind == 4) rival["headshot"] = std::to_string(3 * count);
        dragons -= count;
    }
    return rival;
}

void keep(State& state, const std::string& id, const Statistics& statistics) {
    for (const auto& [field, value] : statistics) {
        state.db.run("INSERT OR REPLACE INTO arena_statistics VALUES (?, ?, ?)", {id, field, value});
    }
}

// About three rivals hold each degree. Those of the last are far ahead, to keep newcomers off the richest rewards.
void seed_rivals(State& state) {
    check_tallies(state);
    if (state.db.number("SELECT count(*) FROM arena_players WHERE is_rival") > 0) return;
    const int count = rivals.size();
    for (int place = 0; place < count; ++place) {
        const int degree = top_degree - place * top_degree / count;
        const std::int64_t floor = thresholds[degree - 1];
        const std::int64_t share = count - 1 - place * top_degree % count;
        const std::int64_t points =
            degree == top_degree ? 240'000 >> place : floor + (thresholds[degree] - floor) * share / count;
        const std::string id(rivals[place]);
        state.db.run("INSERT OR REPLACE INTO arena_players (id, points, is_rival) VALUES (?, ?, 1)", {id, points});
        keep(state, id, rival_statistics(count - 1 - place));
    }
    check_tallies(state);
}

std::string own_record(State& state, const Query& query) {
    const Standing own = standing_of(state, query.id());
    return fmt::format("{},{},{},0", own.degree, own.points, own.rank);
}

// The fighter who has `place` others before him in the order of points and names.
std::string fighter_at(State& state, std::int64_t place) {
    const Tally fighters(state, fighters_tree);
    const std::uint32_t key = fighters.key_at(place);
    const std::int64_t points = std::int64_t(key) + std::numeric_limits<std::int32_t>::min();
    return state.db.text(
        "SELECT id FROM arena_players WHERE is_rival = 0 AND points = ? "
        "AND " +
            fought + " ORDER BY id LIMIT 1 OFFSET ?",
        {points, place - fighters.before(key)});
}

// How many fighters have fewer points than that.
std::int64_t fighters_below(State& state, std::int64_t points) {
    const Tally fighters(state, fighters_tree);
    if (points <= std::numeric_limits<std::int32_t>::min()) return 0;
    if (points > std::numeric_limits<std::int32_t>::max()) return fighters.all();
    return fighters.before(ascending(points));
}

// Someone within a degree of the asker, and every other time a real player if there is one.
std::string choose_opponent(State& state, const std::string& id, int degree) {
    standing_of(state, id);
    const std::int64_t turn =
        state.db.number("UPDATE arena_players SET duels = duels + 1 WHERE id = ? RETURNING duels", {id});
    const std::int64_t lowest = degree <= 2 ? INT64_MIN : thresholds[degree - 2];
    const std::int64_t beyond = degree + 1 >= top_degree ? INT64_MAX : thresholds[degree + 1];
    // The golden ratio spreads the turns evenly over any pool, starting with the weakest.
    const double spread = std::fmod(static_cast<double>(turn - 1) * 0.6180339887, 1);
    const auto pick = [spread](std::int64_t size) {
        return static_cast<std::int64_t>(spread * static_cast<double>(size));
    };

    // The real players, by points and then by name, are counted rather than listed.
    if (turn % 2 == 0) {
        const std::int64_t first = fighters_below(state, lowest);
        std::int64_t size = fighters_below(state, beyond) - first;
        // The asker himself is passed over.
        std::optional<std::int64_t> own_place;
        if (const auto own = find_entry(state, id);
            own && own->fighter && own->points >= lowest && own->points < beyond) {
            own_place = fighters_below(state, own->points) +
                        state.db.number(
                            "SELECT count(*) FROM arena_players WHERE is_rival = 0 AND points = ? "
                            "AND id < ? AND " +
                                fought,
                            {own->points, id});
            --size;
        }
        if (size > 0) {
            std::int64_t place = first + pick(size);
            if (own_place && *own_place <= place) ++place;
            return fighter_at(state, place);
        }
    }
    // The rivals are few.
    const auto pool = state.db.run(
        "SELECT id FROM arena_players WHERE id != ? AND is_rival = 1 AND points >= ? AND points < ? "
        "AND " +
            fought + " ORDER BY points, id",
        {id, lowest, beyond});
    return pool.at(static_cast<std::size_t>(pick(std::ssize(pool))))[0];
}

std::string opponent(State& state, const Query& query) {
    query.check_key("pvp_degree");
    const auto degree = static_cast<int>(std::clamp<std::int64_t>(query.number("pvp_degree"), 1, top_degree));
    const std::string id = choose_opponent(state, query.id(), degree);

    Statistics fields;
    // The backup has what the result upload lacks, and has not been checked.
    for (const auto& row : state.db.run("SELECT field, value FROM records WHERE id = ?", {id})) {
        fields[row[0]] = std::to_string(base::parse<int>(row[1]).value_or(0));
    }
    for (const auto& row : state.db.run("SELECT field, value FROM arena_statistics WHERE id = ?", {id})) {
        fields[row[0]] = row[1];
    }
    const bool in_ten_thousands = query.text("is_redata_apply") == "true";
    for (const char* total : totals) {
        std::string& digits = fields[total];
        if (in_ten_thousands) digits.resize(digits.size() - std::min(digits.size(), ten_thousand.size()));
    }
    if (fields["hp_max"].empty()) fields["hp_max"] = "1";

    const Standing standing = standing_of(state, id);
    fields["id"] = standing.name;
    fields["degree"] = std::to_string(standing.degree);
    fields["points"] = std::to_string(standing.points);
    fields["rank"] = standing.rank;
    fields["is_redata_update"] = "true";
    fields["is_redata_apply"] = in_ten_thousands ? "true" : "false";

    std::vector<std::string> reply = base::split(opponent_layout);
    for (std::string& field : reply) field = fields[field].empty() ? "0" : fields[field];
    return base::join(reply);
}

// What one player uploads, another's game must be able to read.
std::string take_result(State& state, const Query& query) {
    query.check_key("pvp_point");
    const auto checked = [&query](const std::string& field, bool good) {
        if (!good) throw Refusal(field + " is not a number of its kind");
        return std::string(base::trim(query.text(field)));
    };
    const auto whole = [&](const std::string& field) {
        return checked(field, base::parse<int>(query.text(field)).has_value());
    };
    Statistics statistics;
    for (const char* field : uploaded_levels) statistics[field] = whole(field);
    for (const char* field : uploaded_decimals) {
        statistics[field] = checked(field, base::parse<float>(query.text(field)).has_value());
    }
    for (const char* field : totals) {
        // Nothing is kept as no digits at all.
        std::string digits = checked(field, query.text(field).find_first_not_of("0123456789") == std::string::npos);
        digits.erase(0, digits.find_first_not_of('0'));
        if (!digits.empty() && query.text("is_redata_apply") == "true") digits += ten_thousand;
        statistics[field] = digits;
    }
    standing_of(state, query.id());
    change(state, query.id(), [&] {
        state.db.run("UPDATE arena_players SET points = ? WHERE id = ? AND NOT is_rival",
                     {whole("pvp_point"), query.id()});
        if (state.db.changes() == 0) throw Refusal("that is a rival's name");
        keep(state, query.id(), statistics);
    });
    return "ok";
}

std::string ranking(State& state, const Query&) {
    std::vector<std::string> lines;
    for (const auto& row : state.db.run("SELECT id, points FROM arena_players ORDER BY points DESC, rowid LIMIT 50")) {
        const std::string place = std::to_string(lines.size() + 1);
        lines.push_back(Standing(place, row[0], base::parse<std::int64_t>(row[1]).value_or(0)).line());
    }
    return base::join(lines, "\n");
}

std::string own_line(State& state, const Query& query) {
    return standing_of(state, query.id()).line();
}

std::string claim_reward(State& state, const Query& query) {
    // A week ends on Friday at midnight, and day 2 was a Saturday.
    const std::int64_t week = (state.now().day_number() - 2) / 7;
    const Standing own = standing_of(state, query.id());
    state.db.run("INSERT OR IGNORE INTO arena_claims VALUES (?, ?)", {query.id(), week});
    const bool got = state.db.changes() == 0;
    return fmt::format("{},{},{}", got, base::parse<int>(own.rank) <= 3 ? own.rank : "0", own.degree);
}

const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS arena_players (id TEXT PRIMARY KEY, points INTEGER NOT NULL DEFAULT 0,"
              " duels INTEGER NOT NULL DEFAULT 0, is_rival INTEGER NOT NULL DEFAULT 0);"
              "CREATE TABLE IF NOT EXISTS arena_statistics (id TEXT, field TEXT, value TEXT NOT NULL,"
              " PRIMARY KEY (id, field));"
              "CREATE TABLE IF NOT EXISTS arena_claims (id TEXT, week INTEGER, PRIMARY KEY (id, week));"
              "CREATE INDEX IF NOT EXISTS arena_by_points ON arena_players (is_rival, points, id);"
              "CREATE INDEX IF NOT EXISTS arena_standings ON arena_players (points DESC);"
              "CREATE TABLE IF NOT EXISTS arena_tally (tree INTEGER, node INTEGER, entries INTEGER NOT NULL,"
              " PRIMARY KEY (tree, node)) WITHOUT ROWID",
    .endpoints = {{"allow_rank_myPvpInfo_2.php", own_record},
                  {"quorvel_allow_rank_enemyPvpInfo6_8-2-8.php", opponent},
                  {"quorvel_allow_rank_myPvpInfoSetInsert14.php", take_result},
                  {"quorvel_pvp_rank_select2.php", ranking},
                  {"quorvel_pvp_my_rank_select2.php", own_line},
                  {"quorvel_pvp_get_reward.php", claim_reward}},
    .seed = seed_rivals,
});

}  // namespace
}  // namespace local_server
