/*
 * Works out what a duel brings in points and diamonds, and what a week pays by rank or degree. For
 * a duel, the gap between the two degrees sets the amount, and steps from the store pick the
 * factors that multiply a win. For the week, a table row is looked up and returned as a reward,
 * which can then describe itself or pay itself into the wallet.
 */
#include "modes/arena/rewards.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "modes/arena/records.h"
#include "player/keys.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace arena {
namespace {

using namespace player::relic;

constexpr int base_points = 5;

constexpr std::array<WeeklyReward, rewarded_ranks> rank_rewards = {{
    {50'000'000, 30'000, SSS, 100},
    {20'000'000, 20'000, SS, 80},
    {10'000'000, 10'000, SS, 60},
}};

struct Degree {
    int threshold;
    WeeklyReward reward;
};

// Row 0 is degree 1. The array's size is fixed, so a row left out would compile and leave a row of
// zeros at the end.
constexpr std::array<Degree, top_degree> degrees = {{
    {0, {20'000}},
    {20, {40'000}},
    {50, {60'000}},
    {90, {80'000}},
    {140, {100'000, 0, C, 2}},
    {200, {140'000, 0, C, 4}},
    {280, {180'000, 0, C, 6}},
    {380, {240'000, 0, C, 10}},
    {500, {300'000, 0, C, 12}},
    {650, {400'000, 0, B, 10}},
    {820, {500'000, 0, B, 14}},
    {1000, {600'000, 0, A, 10}},
    {1200, {700'000, 0, A, 14}},
    {1450, {800'000, 0, S, 10}},
    {1700, {1'000'000, 500, S, 14}},
    {2000, {1'200'000, 1000, S, 16}},
    {2300, {1'600'000, 1000, S, 23}},
    {2650, {2'000'000, 1000, S, 25}},
    {3000, {2'500'000, 1000, S, 35}},
    {3500, {3'000'000, 3000, S, 45}},
    {4000, {5'000'000, 5000, S, 60}},
}};

// Round counts in units; any other count, such as what fitted under a limit, in full.
std::string round_count(int count) {
    // Ten thousands go first, since they divide by 1000 as well: 20,000 is "2만", 12,000 is "12천"
    // and 12,500 stays "12,500".
    if (count >= 10'000 && count % 10'000 == 0) return fmt::format("{}만", count / 10'000);
    if (count >= 1000 && count % 1000 == 0) return fmt::format("{}천", count / 1000);
    return base::with_commas(count);
}

// A degree below 0 is no degree at all: it counts as 0, so that it widens no gap beyond a real one.
std::int64_t counted(int degree) {
    // The wider type keeps the sums below from overflowing on a huge degree.
    return std::max(degree, 0);
}

}  // namespace

int selected_point_step() {
    return std::clamp<int>(keys::seltedPvpScore.get(), 0, point_factors.size() - 1);
}

int gem_step() {
    return std::clamp(keys::pvp_dia_step.get(), 0, top_gem_step);
}

Spoils spoils_of_win(int own_degree, int enemy_degree) {
    // A win counts no degree above 15.
    constexpr std::int64_t highest_counted = 15;
    // Degree 3 against 7 has a gap of 4, so 9 points before the factor. Degree 16 against 21 has
    // none, since both count as 15.
    const std::int64_t gap =
        std::max(std::min(counted(enemy_degree), highest_counted) - std::min(counted(own_degree), highest_counted),
                 std::int64_t{0});
    // At gem step 0 this chooses between entries 0 and 1; a higher step skips both. Step 3 takes
    // entry 4, so a win over a higher degree gives 12 * 5 = 60.
    const bool doubled = gem_step() > 0 || keys::pvp_rwd_step.get() == 2;
    return {.points = point_factors[selected_point_step()] * (base_points + gap),
            .diamonds = gem_factors[doubled ? gem_step() + 1 : 0] * (gap > 0 ? 5 : 3)};
}

Spoils spoils_of_loss(int own_degree, int enemy_degree) {
    // Here degrees above 15 count in full. Degree 10 losing to 7 costs 8 points; degree 2 losing
    // to 9 still costs 1.
    return {.points = -std::max(base_points + counted(own_degree) - counted(enemy_degree), std::int64_t{1})};
}

std::string WeeklyReward::goods_text() const {
    std::vector<std::string> parts;
    if (diamonds > 0)
        parts.push_back(
            fmt::format("+보석 {}개", diamonds < 1'000'000 ? base::with_commas(diamonds) : round_count(diamonds)));
    if (rubies > 0) parts.push_back(fmt::format("+루비 {}개", round_count(rubies)));
    if (relic_sets > 0)
        parts.push_back(fmt::format("+{}급 아티펙트{}SET", player::relic_grade(relic_grade).letter, relic_sets));
    return base::join(parts, ", ");
}

std::string WeeklyReward::pay() const {
    const player::Granted gems = wallet::add_diamonds(diamonds);
    const player::Granted red = rubies > 0 ? wallet::add_rubies(rubies) : player::Granted{};
    // Not add_relic_set: these relics never mark their grade as full.
    if (relic_sets > 0) player::add_relics_past_cap(relic_grade, relic_sets);
    // The text is made from a copy that holds the amounts really added, so it doesn't promise what
    // a limit held back.
    WeeklyReward paid = *this;
    paid.diamonds = static_cast<int>(gems.added);
    paid.rubies = static_cast<int>(red.added);
    return player::with_limit_notes(paid.goods_text(), {{"보석", gems}, {"루비", red}});
}

std::optional<WeeklyReward> weekly_reward(int rank, int tier) {
    // A rank from 1 to 3 wins over the tier. Rank 4 gets nothing, whatever its tier, because the
    // degrees are for rank 0 only.
    if (rank >= 1 && rank <= rewarded_ranks) return rank_rewards[rank - 1];
    if (rank == 0 && tier >= 1 && tier <= top_degree) return degrees[tier - 1].reward;
    return std::nullopt;
}

int degree_threshold(int degree) {
    // at() throws for a degree outside 1 to 21.
    return degrees.at(degree - 1).threshold;
}

}  // namespace arena
