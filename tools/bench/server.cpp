// Measures the arena's requests against a large arena, as the local server answers them under its one lock.
// docs/performance.md has the targets and the last figures.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <QCryptographicHash>
#include <filesystem>
#include <map>
#include <memory>

#include "base/database.h"
#include "local_server/server.h"

namespace {

// Gives 32 lower-case hex digits. The requests below send it as their Key, made from the id
// followed directly by the number that goes with it.
std::string md5(const std::string& text) {
    return QCryptographicHash::hash(QByteArrayView(text), QCryptographicHash::Md5).toHex().toStdString();
}

// Players with points spread over every degree, each with the statistics of an uploaded result, as after a season.
class Arena {
public:
    explicit Arena(int players) : players_(players) {
        // Clears what an interrupted run may have left, as the same player ids are inserted again
        // below.
        std::filesystem::remove_all(folder_);
        { const local_server::Server fresh(folder_); }
        // The short-lived server above has closed by now. It ran first so that the tables exist,
        // and this connection fills them directly, without a request per player.
        base::Database table(folder_ + "/server.db");
        // One transaction for the whole season: 20,000 players make 100,000 rows, and a commit for
        // each would take far longer.
        table.transaction([&] {
            for (int i = 0; i < players; ++i) {
                const std::string id = name(i);
                // 7919 shares no factor with 4500, so the first 4,500 players get 4,500 different
                // totals: player1 has 3419 and player2 has 2338.
                table.run("INSERT INTO arena_players (id, points) VALUES (?, ?)", {id, std::int64_t(i * 7919 % 4500)});
                for (const char* field : {"hp_max", "pvp_attack", "def_max", "pvp_pass"}) {
                    table.run("INSERT INTO arena_statistics VALUES (?, ?, '123456789')", {id, std::string(field)});
                }
            }
        });
        // The server counts them anew when it opens.
        server = std::make_unique<local_server::Server>(folder_);
    }
    ~Arena() {
        // The server must close its files before their folder is removed.
        server.reset();
        std::filesystem::remove_all(folder_);
    }

    static std::string name(int i) { return fmt::format("player{}", i); }

    // A different player at each call.
    std::string next() { return name(static_cast<int>(turn_++ * 104'729 % players_)); }

    std::unique_ptr<local_server::Server> server;

private:
    std::string folder_ = (std::filesystem::temp_directory_path() / "quorvel-arena-bench").string();
    int players_;
    // Goes on across the benchmarks that share an arena. It is 64 bits wide because the product in
    // next() would pass the range of a 32-bit int after about 20,500 calls. The prime multiplier
    // shares no factor with 1,000 or 20,000, so each player has a turn before one comes again.
    std::int64_t turn_ = 0;
};

// Keeps one arena at a time and builds another when the size changes. The old one must go before
// the new one is made: both use the same folder, and the old destructor would delete the new
// files.
Arena& arena(int players) {
    static std::map<int, std::unique_ptr<Arena>> arenas;
    if (!arenas.contains(players)) {
        arenas.clear();
        arenas[players] = std::make_unique<Arena>(players);
    }
    return *arenas[players];
}

// Fetches the arena before the loop, so building it is not timed. Making the request text is timed
// along with the answer.
void measure(benchmark::State& state, const std::function<std::string(Arena&)>& target) {
    Arena& table = arena(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto answer = table.server->answer(target(table));
        if (answer.status != 200) state.SkipWithError(answer.body.c_str());
    }
}

void opponent(benchmark::State& state) {
    measure(state, [](Arena& table) {
        const std::string id = table.next();
        // Derives a degree from 1 to 21 from the length of the id, so a player asks for the same
        // one each time: "player7" has 7 characters, 49 % 21 is 7, and the degree is 8.
        const int degree = 1 + static_cast<int>(id.size() * 7 % 21);
        return fmt::format(
            "/quorvel_allow_rank_enemyPvpInfo6_8-2-8.php?pvp_degree={}&id={}&Key={}&Myrank=1"
            "&is_redata_apply=false",
            degree, id, md5(id + std::to_string(degree)));
    });
}

void own_line(benchmark::State& state) {
    measure(state, [](Arena& table) { return "/quorvel_pvp_my_rank_select2.php?id=" + table.next(); });
}

void top_50(benchmark::State& state) {
    measure(state, [](Arena&) { return std::string("/quorvel_pvp_rank_select2.php"); });
}

// The write that moves a player in every order.
void result_upload(benchmark::State& state) {
    int points = 0;
    measure(state, [&points](Arena& table) {
        const std::string id = table.next();
        // 37 shares no factor with 4500, so the totals run through every value below 4500 before
        // repeating: 37, 74 and so on to 4477, then 14.
        points = (points + 37) % 4500;
        std::string target = fmt::format("/quorvel_allow_rank_myPvpInfoSetInsert14.php?id={}&pvp_point={}&Key={}", id,
                                         points, md5(id + std::to_string(points)));
        // The last four names are the statistics that the arena was filled with.
        for (const char* field :
             {"pvp_avoid", "ignore_avoid", "quorvel_grade", "pet1_lv", "pet2_lv", "pet3_lv", "pet4_lv", "pet5_lv",
              "pet6_lv", "pet7_lv", "pet8_lv", "speed_attack", "ignore_defence", "ignore_attack", "headshot", "hp_max",
              "def_max", "pvp_pass", "pvp_attack"}) {
            target += fmt::format("&{}=1", field);
        }
        return target + "&is_redata_apply=false";
    });
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    // With 2,000 requests, the benchmarks that call next() ask for each of 1,000 players twice, or
    // for a tenth of 20,000.
    benchmark->ArgName("players")->Arg(1'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->Iterations(2'000);
}

BENCHMARK(opponent)->Apply(sizes);
BENCHMARK(own_line)->Apply(sizes);
BENCHMARK(top_50)->Apply(sizes);
BENCHMARK(result_upload)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
