#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "player/keys.h"
#include "player/relics.h"

namespace keys {
inline constexpr Key<int> chodun2_auto{"chodun2_auto"};
}

// The beginner's road: who may walk it, what it pays, and what its soul shards buy.
namespace beginner {

inline const engine::Key<int> road_tickets = keys::cho_dungeon_ticket(4);
inline const engine::Key<int> road_package = keys::cho_dun_package(4);

// The length of a run, in seconds.
inline constexpr int realtime = 600;

inline constexpr int road_ticket_price = 250'000;
inline constexpr std::array ticket_bundles = {1, 10, 100};

struct Requirement {
    std::string name;
    bool met;
};

// What the gate asks of the hero, in the order in which it checks.
std::vector<Requirement> road_requirements();
// Why the gate stays shut, if it does.
std::optional<std::string> road_refusal();
// Turns a ticket into a whole unfinished run, so that leaving at any moment loses nothing. False without one.
bool spend_road_ticket();

// `x` times the factor of the bought package.
int Cho_dun4_package_Calc(int x);
std::string package_text(int level);

// The sheet of soul gems: the shards that the next one costs when `made` have been made. Row n asks
// 50 + 10n + n²/10, so one run of about 88 shards buys the first. The last of its 200 rows prices all later gems.
int cho_dun4_step(int made);

struct RelicPrize {
    int last_roll;
    int grade;
};

inline constexpr std::array<RelicPrize, 8> relic_prizes = {{
    {500, player::relic::C},
    {700, player::relic::B},
    {830, player::relic::A},
    {910, player::relic::S},
    {960, player::relic::SS},
    {990, player::relic::SSS},
    {999, player::relic::L},
    {1000, player::relic::M},
}};

// Grants the relic sets of a roll from 1 to 1000, and returns their grade's letter. Caps and full flags play no part.
std::string_view ranArtifect(int num);

}  // namespace beginner
