#include "modes/towers/floor_rewards.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "player/dragons.h"
#include "player/keys.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace towers {
namespace {

constexpr int diamonds_for_a_spare_dragon_step = 200'000;
constexpr std::string_view ticket_line = "\n+벨코르 승급권";

engine::Key<int> milestone_flag(int floor) {
    if (floor < 10) return keys::stg_isGetReward(1, floor / 4 + 1);
    const int hundreds = floor / 100;
    return keys::stg_isGetReward(hundreds + 2, (floor % 100 + 1) / 5 - (hundreds == 0 ? 2 : 0));
}

// The towers grew a block of floors at a time, so an old save may hold only the first few blocks.
void create_blocks(const engine::KeyFamily<int>& flags, std::initializer_list<int> block_ends) {
    int first = 1;
    for (const int last : block_ends) {
        if (!flags(first).exists()) {
            for (int floor = first; floor <= last; ++floor) flags(floor).init();
        }
        first = last + 1;
    }
}

// A milestone pays in place of its band, once.
const FloorReward& claim_reward(int floor) {
    const auto milestone = std::ranges::find(milestones(), floor, &FloorReward::floor);
    if (milestone == milestones().end() || milestone_flag(floor).get() != 0) {
        return *std::ranges::lower_bound(reward_bands(), floor, {}, &FloorReward::floor);
    }
    milestone_flag(floor).set(1);
    return *milestone;
}

// False if the first two dragons are both full.
bool raise_a_dragon() {
    for (const int dragon : {1, 2}) {
        if (keys::pet1_cnt(dragon).get() >= player::dragon_cap(dragon)) continue;
        // Below its cap, so it fits.
        static_cast<void>(keys::pet1_cnt(dragon).add(1));
        return true;
    }
    return false;
}

PaidLabels grant(FloorReward reward) {
    if (reward.dragon_step && !raise_a_dragon()) {
        reward.diamonds = diamonds_for_a_spare_dragon_step;
        reward.labels.diamonds = "200000 (미션 클리어 보상)";
    }
    wallet::add_money(reward.gold);
    const player::Granted diamonds = wallet::add_diamonds(reward.diamonds);
    const player::Granted tickets = player::add(keys::quorvel_incre_ticket, reward.promotion_tickets);
    if (reward.relic_sets > 0) player::add_relics_past_cap(reward.relic_grade, reward.relic_sets);
    // The label begins with the diamonds and may end with the tickets' line, which the limits may have cut short.
    std::string shown(reward.labels.diamonds);
    if (diamonds.cut_short())
        shown.replace(0, shown.find_first_not_of("0123456789,"), base::with_commas(diamonds.added));
    if (const std::size_t line = shown.rfind(ticket_line); tickets.cut_short() && line != std::string::npos) {
        shown.erase(line);
        if (tickets.added > 0) shown += fmt::format("{}+{}장", ticket_line, tickets.added);
    }
    return {std::string(reward.labels.gold),
            player::with_limit_notes(shown, {{"보석", diamonds}, {"벨코르 승급권", tickets}})};
}

}  // namespace

void create_floor_flags() {
    for (const FloorReward& milestone : milestones()) milestone_flag(milestone.floor).init();
    create_blocks(keys::get_boss_reward, {500, 1100, 1500, 2000, 2500, 3000, 3300});
    create_blocks(keys::boss_isClear, {500, 1100, 1500, 2000, 2500, 3000, 3500, 4000, 6000});
}

PaidLabels pay_first_clear(int floor) {
    if (keys::get_boss_reward(floor).get() != 0) return {};
    keys::get_boss_reward(floor).set(1);
    keys::boss_isClear(floor).set(1);
    return grant(claim_reward(floor));
}

}  // namespace towers
