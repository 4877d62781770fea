/*
 * Compares the arena server's places and opponents with answers worked out by plain queries over
 * the whole table. Requests go through the server, while a second connection to the same database
 * file supplies the expected values. The comparison runs once on a table built by many uploads,
 * and again after the stored tallies are deleted and the server is restarted.
 */
#include <fmt/core.h>

#include <random>

#include "base/database.h"
#include "base/text.h"
#include "engine/http.h"
#include "local_server/server.h"
#include "support/scene_test.h"

namespace {

// The arena's replies, held against a plain reading of the whole table.
class ArenaStandings : public testing::Test {
protected:
    std::string ask(const std::string& target) {
        const auto answer = server->answer(target);
        EXPECT_EQ(answer.status, 200) << target << ": " << answer.body;
        return answer.body;
    }

    // The Key hashes the plain id followed by the points, while the URL carries the id escaped.
    // The other fields only need to be present, so each is 1.
    void upload(const std::string& id, int points) {
        std::string target = fmt::format("/quorvel_allow_rank_myPvpInfoSetInsert14.php?id={}&pvp_point={}&Key={}",
                                         base::escape_uri(id), points, engine::md5_hex(id + std::to_string(points)));
        for (const char* field :
             {"pvp_avoid", "ignore_avoid", "quorvel_grade", "pet1_lv", "pet2_lv", "pet3_lv", "pet4_lv", "pet5_lv",
              "pet6_lv", "pet7_lv", "pet8_lv", "speed_attack", "ignore_defence", "ignore_attack", "headshot", "hp_max",
              "def_max", "pvp_pass", "pvp_attack"}) {
            target += fmt::format("&{}=1", field);
        }
        EXPECT_EQ(ask(target + "&is_redata_apply=false"), "ok");
    }

    std::string own_line(const std::string& id) {
        return ask("/quorvel_pvp_my_rank_select2.php?id=" + base::escape_uri(id));
    }

    std::string opponent(const std::string& id, int degree) {
        const auto reply =
            ask(fmt::format("/quorvel_allow_rank_enemyPvpInfo6_8-2-8.php?pvp_degree={}&id={}&Key={}"
                            "&Myrank=1&is_redata_apply=false",
                            degree, base::escape_uri(id), engine::md5_hex(id + std::to_string(degree))));
        return base::split(reply).at(0);
    }

    // The place of each player, counted over the whole table.
    std::map<std::string, std::int64_t> places() {
        // Equal points are ordered by rowid, so the earlier row stands higher and no two players
        // share a place.
        std::map<std::string, std::int64_t> place;
        for (const auto& row :
             table.run("SELECT id, row_number() OVER (ORDER BY points DESC, rowid) FROM arena_players"))
            place[row[0]] = base::parse<std::int64_t>(row[1]).value();
        return place;
    }

    // Whom the next opponent request of that player must bring, chosen from the whole pool.
    std::string expected_opponent(const std::string& id, int degree) {
        constexpr std::array<std::int64_t, 21> thresholds = {0,    20,   50,   90,   140,  200,  280,
                                                             380,  500,  650,  820,  1000, 1200, 1450,
                                                             1700, 2000, 2300, 2650, 3000, 3500, 4000};
        // The duel about to be requested counts as the next turn, so this must run before the
        // request that advances the counter.
        const std::int64_t turn = table.number("SELECT duels FROM arena_players WHERE id = ?", {id}) + 1;
        // The range reaches from two thresholds below to one above. Degree 5 takes points from 90
        // up to but not including 280. Degrees 1 and 2 have no lower limit, and from degree 20
        // there is no upper one, which also keeps the index inside the array.
        const std::int64_t lowest = degree <= 2 ? INT64_MIN : thresholds[degree - 2];
        const std::int64_t beyond = degree + 1 >= 21 ? INT64_MAX : thresholds[degree + 1];
        const auto pool_of = [&](std::int64_t is_rival) {
            return table.run(
                "SELECT id FROM arena_players WHERE id != ? AND is_rival = ? AND points >= ? "
                "AND points < ? AND id IN (SELECT id FROM arena_statistics) ORDER BY points, id",
                {id, is_rival, lowest, beyond});
        };
        // Odd turns look for rivals and even turns for real players. If no one fits, rivals are
        // used.
        auto pool = pool_of(turn % 2);
        if (pool.empty()) pool = pool_of(1);
        // Stepping by the golden ratio spreads successive turns over the pool. With 10 candidates,
        // turns 1, 2 and 3 give 0, 0.618 and 0.236, so indexes 0, 6 and 2. The fraction stays
        // below 1, so the index stays inside the pool.
        const double spread = std::fmod(static_cast<double>(turn - 1) * 0.6180339887, 1);
        return pool.at(static_cast<std::size_t>(spread * static_cast<double>(pool.size())))[0];
    }

    void expect_whole_table_agrees(const std::vector<std::string>& players) {
        const auto place = places();
        for (const std::string& id : players) {
            const auto fields = base::split(own_line(id));
            ASSERT_EQ(fields.size(), 4u);
            EXPECT_EQ(fields[0], std::to_string(place.at(id))) << id;
        }
        const auto top = base::split(ask("/quorvel_pvp_rank_select2.php"), "\n");
        ASSERT_EQ(top.size(), 50u);
        for (const std::string& line : top) {
            const auto fields = base::split(line);
            EXPECT_EQ(fields[0], std::to_string(place.at(fields[1]))) << line;
        }
        // Turns alternate between rivals and real players.
        for (std::size_t i = 0; i < players.size(); ++i) {
            for (int turn = 0; turn < 4; ++turn) {
                const int degree = 1 + static_cast<int>(i % 9);
                // Worked out first, because asking for the opponent moves the player on to the
                // next turn.
                const std::string expected = expected_opponent(players[i], degree);
                EXPECT_EQ(opponent(players[i], degree), expected) << players[i] << " in degree " << degree;
            }
        }
    }

    // The order of these members matters: the folder must exist before the server writes in it,
    // and the server must have made its database before the table opens it. Destruction runs the
    // other way round.
    TemporaryFolder folder;
    std::unique_ptr<local_server::Server> server = std::make_unique<local_server::Server>(folder.path());
    base::Database table{folder.path() + "/server.db"};
};

TEST_F(ArenaStandings, PlacesAndOpponentsAreThoseOfTheWholeTable) {
    // Many share their points, some only looked at the arena, and some moved up and down again.
    std::mt19937 draws(7);
    // The generator has a fixed seed and its raw output is reduced with %, so the players are the
    // same on every platform. Points are multiples of 25 from 0 to 275, which makes ties frequent.
    // Every fifth player only asks for a place, and that alone must enter them in the table.
    std::vector<std::string> players;
    for (int i = 0; i < 150; ++i) {
        players.push_back(fmt::format("p{}", i));
        if (i % 5 == 0) {
            own_line(players.back());
        } else {
            upload(players.back(), static_cast<int>(draws() % 12) * 25);
        }
        if (i % 7 == 3) upload(players[draws() % players.size()], static_cast<int>(draws() % 400));
    }
    expect_whole_table_agrees(players);

    // A file that an older server wrote has no tallies.
    table.run("DELETE FROM arena_tally WHERE tree != 0");
    // Closes the old server before the new one opens the same file. Assigning the new one directly
    // would have both open at once.
    server.reset();
    server = std::make_unique<local_server::Server>(folder.path());
    expect_whole_table_agrees(players);
}

}  // namespace
