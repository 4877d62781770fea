/*
 * Maps each placement to its rule: the name for the date check, the hub button, the daily count,
 * the text for a missing video and the function that pays. The pay functions add the prize to the
 * player's stock and return the message to show, leaving the daily count to the caller. The table
 * is indexed by the value of Placement, so the two orders must change together.
 */
#include "ads/placements.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "ads/skill_run.h"
#include "engine/random.h"
#include "player/wallet.h"

namespace ads {
namespace {

constexpr int gold_dungeon = 1;

constexpr std::array<SkillTexts, 3> skills = {{
    {"동영상광고를 끝까지 시청 후\n플레이 타임을 5분으로 증가하시겠습니까?", "플레이타임이 5분으로 증가 되었습니다."},
    {"동영상광고를 끝까지 시청 후\n획득골드를 1000배로 증가하시겠습니까?", "획득골드가 1000배 증가 되었습니다."},
    {"동영상광고를 끝까지 시청 후\n골드 자동줍기 기능을 실행하시겠습니까?", "골드 자동줍기 기능이 실행 되었습니다."},
}};

std::string pay_ticket() {
    const player::Granted ticket = player::add(keys::cho_dungeon_ticket(gold_dungeon), 1);
    return player::told(fmt::format("골드던전 입장권 {}장을 수령하셨습니다.", ticket.added), "골드던전 입장권", ticket);
}

std::string pay_skill() {
    // The skill was stored when its question was opened, because the reward arrives later without
    // saying which skill it is for.
    const int skill = keys::cho_dun1_now_rwd.get();
    // The run may have ended while the video played; then no skill is switched on.
    if (SkillRun::Instance) SkillRun::Instance->skill_on(skill);
    return std::string(skill_texts(skill) ? skill_texts(skill)->granted : "");
}

std::string pay_daily_reward1() {
    const int diamonds = getRanRwd(engine::random_int(1, 101));
    // The message uses paid.added, the amount really added, and not the amount rolled.
    const player::Granted paid = wallet::add_diamonds(diamonds);
    return player::told(fmt::format("랜덤 보상으로 {} 보석이 \n지급되었습니다.", paid.added), "보석", paid);
}

std::string pay_daily_reward2() {
    const player::Granted lottery = player::add(keys::lotto_cnt, 2);
    const player::Granted game = player::add(keys::event2_ticket_cnt, 4);
    const player::Granted dungeon = player::add(keys::cho_dungeon_ticket(gold_dungeon), 4);
    return player::with_limit_notes("보상이 지급되었습니다.",
                                    {{"벨또복권", lottery}, {"묵찌빠 이용권", game}, {"골드던전 입장권", dungeon}});
}

std::string pay_gems(int diamonds) {
    const player::Granted paid = wallet::add_diamonds(diamonds);
    return player::told(fmt::format("무료 보석 {}개를 획득하셨습니다.", paid.added), "보석", paid);
}

std::string pay_free_gems1() {
    return pay_gems(3'000);
}

std::string pay_free_gems2() {
    // The wait starts with the payment, so a video that earns no reward does not start it.
    start_cool_down();
    return pay_gems(10'000);
}

constexpr std::string_view not_ready =
    "동영상광고가 아직 준비되지 않았습니다.\n다시 시도해주세요.\n[광고시청 버튼을 다시 누르시오.]";
constexpr std::string_view still_loading =
    "(로딩중)동영상광고가 아직 준비되지 않았습니다.\n다시 시도해주세요.\n[광고시청 버튼을 다시 누르시오.]";
constexpr std::string_view ticket_not_ready =
    "동영상광고가 아직 준비되지 않았습니다.\n다시 시도해주세요.\n[티켓수령버튼을 다시 누르시오.]";

// In the order of Placement.
constexpr std::array<PlacementRule, 7> rules = {{
    {"초보자던전입구", 0, &dungeon_tickets, ticket_not_ready, pay_ticket},
    {"", 0, nullptr, not_ready, pay_skill},
    {"일일보상1", 1, nullptr, not_ready, pay_daily_reward1},
    {"일일보상2", 2, nullptr, not_ready, pay_daily_reward2},
    {},
    {"무료보석", 3, &free_gems1, still_loading, pay_free_gems1},
    {"무료보석2", 4, &free_gems2, still_loading, pay_free_gems2},
}};

}  // namespace

const PlacementRule* rule_of(Placement placement) {
    const auto index = static_cast<std::size_t>(placement);
    // The shop's row is empty, and its null pay function is what marks it as having no rule.
    return index < rules.size() && rules[index].pay ? &rules[index] : nullptr;
}

int getRanRwd(int RanNum) {
    // The two rarest prizes are larger for those who have spent more than `spent_over` in the store.
    struct Prize {
        int up_to;
        int diamonds;
        int spent_over = 0;
        int spender_diamonds = 0;
    };
    // Rows must stay in rising order of up_to, since the first one that reaches the roll wins. A
    // roll of 76 passes 50 and 75 and stops at 90, for 20,000 diamonds. The gaps between the
    // limits are the chances out of 100: 50, 25, 15, 5, 4 and 1.
    constexpr std::array<Prize, 6> prizes = {{
        {50, 2'000},
        {75, 10'000},
        {90, 20'000},
        {95, 60'000},
        {99, 10'000, 50'000, 100'000},
        {100, 10'000, 300'000, 2'000'000},
    }};
    const auto prize = std::ranges::find_if(prizes, [RanNum](const Prize& row) { return RanNum <= row.up_to; });
    // A roll above 100 matches no row and gets the first prize, 2,000.
    if (prize == prizes.end()) return prizes.front().diamonds;
    // The test for spender_diamonds keeps the first four rows out: their spent_over is 0, so any
    // buyer would otherwise get their 0 diamonds. With 60,000 spent, a roll of 97 gives 100,000,
    // but a roll of 100 still gives 10,000, as that row asks for more than 300,000.
    const bool spender = prize->spender_diamonds > 0 && keys::isInapp.get() > prize->spent_over;
    return spender ? prize->spender_diamonds : prize->diamonds;
}

const SkillTexts* skill_texts(int skill) {
    return skill >= 0 && skill < std::ssize(skills) ? &skills[skill] : nullptr;
}

}  // namespace ads
