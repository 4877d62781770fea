// The stand-in for the cross-promotion service: three invented games, each of which pays a device once.

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "local_server/feature.h"

namespace local_server {
namespace {

// Both colours are 0xRRGGBB; icon takes them apart with shifts of 16, 8 and 0.
struct Game {
    std::string_view name;
    std::string_view package;
    std::uint32_t ground;
    std::uint32_t figure;
    std::uint64_t pixels;  // eight rows of eight, from the top left
};

constexpr std::array<Game, 3> games = {{
    {"하트 농장", "example.hearts", 0xffd9e2, 0xe5484d, 0x0066'ffff'ff7e'3c18},
    {"버섯 마을 탐험", "example.mushrooms", 0xd8f5c8, 0xb5651d, 0x3c7e'dbff'ff18'183c},
    {"꼬마 유령의 밤", "example.ghosts", 0x3d3f8f, 0xffffff, 0x3c7e'ffdb'dbff'ffa5},
}};

// The reference points into the constant table, so it stays valid after the request. The refusal
// also keeps unknown packages out of promoted_installs.
const Game& game_of(const Query& query) {
    const auto game = std::ranges::find(games, query.text("Package"), &Game::package);
    if (game == games.end()) throw Refusal("no such package");
    return *game;
}

std::string list(State& state, const std::string& user) {
    std::vector<std::string> entries;
    for (const Game& game : games) {
        const bool paid = state.db.number("SELECT count(*) FROM promoted_installs WHERE user = ? AND package = ?",
                                          {user, std::string(game.package)});
        // Result is 1 while the game can still pay this user and 0 once it has. Doubled braces
        // come out as single ones.
        entries.push_back(fmt::format(
            R"({{"AppName":"{0}","Package":"{1}","Icon":"GetIcon.php?Package={1}","Featured":"0","Result":{2:d}}})",
            game.name, game.package, !paid));
    }
    return fmt::format(R"({{"list":[{}]}})", base::join(entries));
}

std::string answer(State& state, const Query& query) {
    if (query.text("Type") == "GetList_V2") return list(state, query.text("User"));
    if (query.text("Type") != "SetPoint") throw Refusal("unknown Type");
    const std::string package(game_of(query).package);
    // A repeated claim is ignored by the primary key, yet gets the same reply as the first.
    state.db.run("INSERT OR IGNORE INTO promoted_installs VALUES (?, ?)", {query.text("User"), package});
    return fmt::format(R"({{"Success":true,"Package":"{}","Result":0}})", package);
}

// A GIF that is not compressed: with 128 colours each code is one byte, as long as every row clears the dictionary.
std::string icon(State&, const Query& query) {
    constexpr char cell = 6, side = 10 * cell, clear = '\x80', end = '\x81';
    const Game& game = game_of(query);
    // Width and height are two bytes each, low byte first. The low three bits of 0xf6 are 6, which
    // announces 2^(6+1) = 128 colours, so the loop below must write exactly that many.
    std::string gif = "GIF87a" + std::string{side, 0, side, 0, '\xf6', 0, 0};
    for (int index = 0; index < 128; ++index) {
        for (const int shift : {16, 8, 0}) gif += static_cast<char>((index == 0 ? game.ground : game.figure) >> shift);
    }
    // The closing 7 is the minimum code size: it makes 128 the clear code and 129 the end code,
    // and lets codes start 8 bits wide.
    gif += {',', 0, 0, 0, 0, side, 0, side, 0, 0, 7};
    for (int y = 0; y < side; ++y) {
        // Each row is one block of 61 bytes: the clear code and 60 pixels. Those add at most 59
        // entries from 130 on, short of 256, where codes would grow to 9 bits.
        gif += {side + 1, clear};
        for (int x = 0; x < side; ++x) {
            // Leaves a margin one cell wide. For y = 0 the result -1 wraps to a huge unsigned
            // number, and for y = 54 it is 8; both fail the test below, which also keeps the shift
            // within 0 to 63.
            const unsigned row = y / cell - 1, column = x / cell - 1;
            gif += static_cast<char>(row < 8 && column < 8 && (game.pixels >> (63 - 8 * row - column) & 1));
        }
    }
    // A last block of one byte holds the end code, 0 closes the image data, and ";" closes the
    // file.
    return gif + std::string{1, end, 0, ';'};
}

const Registration registration({
    .schema = "CREATE TABLE IF NOT EXISTS promoted_installs (user TEXT, package TEXT, PRIMARY KEY (user, package))",
    .endpoints = {{"GetList.php", answer}, {"GetIcon.php", icon}},
});

}  // namespace
}  // namespace local_server
