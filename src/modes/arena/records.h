#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/big_int.h"
#include "engine/key.h"
#include "player/job.h"
#include "stats/spec_attack.h"

namespace keys {
inline constexpr engine::Key<int> enemyInfo_PVPdegree{"enemyInfo_PVPdegree"};
}

// What the server knows of the two sides of a duel. A reply is read whole or not at all.
namespace arena {

using engine::BigInt;

// The degrees that have a mark and a weekly reward. The server may send any other, which has neither.
inline constexpr int top_degree = 21;

// The counts of dragons 1 to 8.
struct Dragons {
    static Dragons of_hero();

    int operator()(int kind) const { return counts.at(kind - 1); }
    // Which of the eight figures they add up to; 0 for none.
    int getDraStep() const;
    // The highest kind from 2 on that has a count; 0 for none.
    int highest_kind() const;

    std::array<int, 8> counts{};
};

struct PlayerRecord {
    int degree = 0;
    int point = 0;
    std::string rank;
    int status = 0;  // anything but 0 bars further duels
};

std::optional<PlayerRecord> parse_player_record(std::string_view reply);

// The opponent's stored statistics. The four totals are in the unit that the hero's are in.
struct EnemyInfo {
    stats::HitBonuses bonuses() const;

    std::string id;
    int degree = 0;
    int point = 0;
    BigInt hp;  // after the cut by the hero's dragon 5
    BigInt def;
    BigInt pass;
    BigInt attack;
    int quorvelLv = 0;
    int allowLv = 0;
    float spdAk = 1;  // seconds between shots, before dragons and job step
    int avoid = 0;
    int ignore_avoid = 0;
    float def_dcre = 0;     // percent of the hero's defence that is ignored
    float attack_dcre = 0;  // percent that is taken off the hero's hits
    float headShot = 0;
    int necklace_level = 0;
    int ring_level = 0;
    int ring_transcendence = 0;
    int bow_transcendence = 0;
    int dun3_effect = 0;
    player::Job job;
    Dragons dragons;
};

std::optional<EnemyInfo> parse_enemy_info(std::string_view reply);

// The lines of a reply that are not empty, each split into its fields.
std::vector<std::vector<std::string>> reply_rows(std::string_view reply);

// Whether the hero's statistics count in units of 10,000.
bool counts_in_ten_thousands();
// An HP or a damage, in that unit.
std::string amount_text(const BigInt& amount);

}  // namespace arena
