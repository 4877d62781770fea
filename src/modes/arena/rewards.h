#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// What duels and the week pay.
namespace arena {

inline constexpr std::array point_factors = {1, 2, 4, 6, 10, 20, 30, 40, 60, 80};
// Step 0 has the first two, without and with the automatic fight; step n has entry n + 1.
inline constexpr std::array gem_factors = {1, 2, 4, 8, 12, 16, 20, 25, 40, 60, 80, 100, 120};
inline constexpr int top_gem_step = 11;

// The stored steps, held within the tables: a coupon may have stored any number.
int selected_point_step();
int gem_step();

struct Spoils {
    std::int64_t points = 0;
    int diamonds = 0;
};

Spoils spoils_of_win(int own_degree, int enemy_degree);
// Its points are negative. No multiplier applies.
Spoils spoils_of_loss(int own_degree, int enemy_degree);

struct WeeklyReward {
    int diamonds;
    int rubies = 0;
    int relic_grade = 0;
    int relic_sets = 0;

    // "+보석 100만개, +루비 500개, +S급 아티펙트14SET"
    std::string goods_text() const;
    // Returns what it added, in the same words, and what a count's limit held back.
    std::string pay() const;
};

inline constexpr int rewarded_ranks = 3;

// By the rank, or with rank 0 by the tier, which is the degree.
std::optional<WeeklyReward> weekly_reward(int rank, int tier);

// The points from which the local server grants a degree, for the grade window. A duel asks the server.
int degree_threshold(int degree);

}  // namespace arena
