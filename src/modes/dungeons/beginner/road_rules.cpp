/*
 * Holds the rules of the beginner's road: the entry conditions, the ticket that buys a run, the
 * package factor, the gem prices and the relic roll. Entry reads the requirements first and then
 * the saved seconds, where anything but 0 stands for an unfinished run. Spending a ticket sets
 * those seconds, which is how a paid run reaches the next scene.
 */
#include "modes/dungeons/beginner/road_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "player/equipment.h"
#include "player/road_package.h"
#include "player/wallet.h"

namespace beginner {
namespace {

constexpr int sheet_rows = 200;
constexpr int least_transcendence = 200;

bool is_package_level(int level) {
    return level >= 1 && level <= std::ssize(player::road_factors);
}

// The keys are numbered from 1, and `count` is the last number checked. One value below `least`
// fails the whole set.
bool all_reach(const engine::KeyFamily<int>& family, int count, int least) {
    for (int number = 1; number <= count; ++number) {
        if (family(number).get() < least) return false;
    }
    return true;
}

}  // namespace

std::vector<Requirement> road_requirements() {
    std::vector<Requirement> all;
    for (int grade = player::relic::C; grade <= player::relic::SS; ++grade) {
        const player::RelicGrade& relics = player::relic_grade(grade);
        all.push_back(
            {fmt::format("{}급 아티팩트 {}SET", relics.letter, relics.cap), keys::artifact_isMax(grade).get() == 1});
    }
    all.push_back({fmt::format("8종 장비 {}LV", player::top_equipment_level),
                   all_reach(keys::pvp_intNowLv, player::piece::ring, player::top_equipment_level)});
    all.push_back({fmt::format("4종 장비 초월 {}%", least_transcendence),
                   all_reach(keys::chowor_num, player::transcendence::bow, least_transcendence)});
    return all;
}

std::optional<std::string> road_refusal() {
    for (const Requirement& requirement : road_requirements()) {
        if (!requirement.met) return requirement.name + " 불충족";
    }
    // An unfinished run goes on without a ticket, but its owner must still meet the requirements
    // above.
    if (keys::cho_dun4_time.get() != 0 || road_tickets.get() >= 1) return std::nullopt;
    return "초보자의 길 입장권이 부족합니다.\n 입장권 구매 후 이용 바랍니다.";
}

bool spend_road_ticket() {
    if (!wallet::spend(road_tickets, 1)) return false;
    keys::cho_dun4_time.set(realtime);
    return true;
}

int Cho_dun4_package_Calc(int x) {
    const int level = road_package.get();
    // Levels start at 1 and the table at 0, so level 1 reads the first factor. A level outside the
    // table leaves `x` as it is.
    return is_package_level(level) ? x * player::road_factors[level - 1] : x;
}

std::string package_text(int level) {
    if (level == 0) return "★초보자의 길 패키지 미적용중★";
    if (!is_package_level(level)) return {};
    return fmt::format("★초보자의 길 패키지 {}차 적용중(x{}배)★", level, player::road_factors[level - 1]);
}

int cho_dun4_step(int made) {
    // Integer division drops the fraction: row 5 costs 50 + 50 + 2 = 102. The last row, 199, costs
    // 50 + 1990 + 3960 = 6000, as does every later gem.
    const int row = std::clamp(made, 0, sheet_rows - 1);
    return 50 + 10 * row + row * row / 10;
}

std::string_view ranArtifect(int num) {
    // Finds the first prize whose `last_roll` is not below `num`: 500 is still C, 501 is B. A roll
    // above 1000 would find no entry, so callers must stay within the table.
    const int grade = std::ranges::lower_bound(relic_prizes, num, {}, &RelicPrize::last_roll)->grade;
    player::add_relics_past_cap(grade, Cho_dun4_package_Calc(1));
    return player::relic_grade(grade).letter;
}

}  // namespace beginner
