/*
 * Decides what an enhancement attempt costs, how likely it is and what it changes, and words the
 * result. The level before the attempt indexes the chance and price tables and tells whether the
 * attempt is an evolution into the next tier. attempt() refuses before it spends anything, and
 * raises the level only after a winning roll. The naming functions read the stored level and tier
 * to describe the piece now and after a success.
 */
#include "growth/equipment/enhancement.h"

#include <fmt/core.h>

#include "base/text.h"
#include "engine/random.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/missions.h"
#include "player/wallet.h"

namespace equipment {
namespace {

using namespace player;

// By the level before the attempt.
constexpr std::array<int, top_equipment_level> item1persentList = {100, 70, 60, 50, 40, 13, 60, 50, 40, 30, 10, 50, 40,
                                                                   30,  20, 7,  40, 30, 20, 10, 3,  30, 20, 10, 3};
// In 억. They do not rise steadily.
constexpr std::array<int, top_equipment_level> item1priceList = {
    1, 2, 3, 4, 5, 5, 25, 26, 27, 29, 16, 95, 120, 130, 140, 100, 700, 700, 680, 450, 220, 2700, 1900, 1200, 454};
// 64 bits wide because the product outgrows an int: level 21 costs 2700 × 100,000,000 =
// 270,000,000,000 gold.
constexpr std::int64_t price_unit = 100'000'000;
constexpr int package_bonus = 10;

std::string graded_name(int piece, int tier, int step) {
    return fmt::format("{} +{}강", tier_name(piece, tier), step);
}

// Empty when the player can pay.
std::string shortage(int level) {
    const bool gold = wallet::money() < gold_price(level);
    const bool diamonds = is_evolution(level) && wallet::diamonds() < evolution_diamonds;
    if (gold && diamonds) return "골드와 보석이 부족합니다.\n\n 골드와 보석은 상점에서 구매가능합니다.";
    if (gold) return "골드가 부족합니다.\n\n 골드는 상점에서 구매가능합니다.";
    return diamonds ? "보석이 부족합니다.\n\n 보석은 상점에서 구매가능합니다." : "";
}

}  // namespace

bool is_evolution(int level) {
    // Level 0 divides evenly too, but has no tier to leave, so it is excluded.
    return level > 0 && level % levels_per_tier == 0;
}

std::string_view attempt_word(bool evolution) {
    return evolution ? "진화" : "강화";
}

int success_percent(int level) {
    return item1persentList.at(level);
}

std::int64_t gold_price(int level) {
    return item1priceList.at(level) * price_unit;
}

int step_in_tier(int level) {
    // Level 5 gives 5 and level 6 gives 1. Level 0 would also give 5, so the naming functions deal
    // with tier 0 first.
    return level % levels_per_tier == 0 ? levels_per_tier : level % levels_per_tier;
}

std::string present_name(int piece) {
    const int tier = equipment_tier(piece);
    return tier == 0 ? tier_name(piece, 0) : graded_name(piece, tier, step_in_tier(equipment_level(piece)));
}

int next_tier(int piece) {
    const int tier = equipment_tier(piece);
    return tier == 0 || step_in_tier(equipment_level(piece)) == levels_per_tier ? tier + 1 : tier;
}

std::string next_name(int piece) {
    const int tier = next_tier(piece);
    // Level 5 leads to +1 of the next tier, level 7 to +3 of the same one.
    return graded_name(piece, tier, tier > equipment_tier(piece) ? 1 : step_in_tier(equipment_level(piece)) + 1);
}

std::string effect_text(int piece, int level) {
    constexpr std::array words = {"체력", "방어력", "공속", "회피", "관통", "공격력"};
    const char* word = words.at(piece - 1);
    if (piece == piece::gloves) return fmt::format("{} {}/s", word, base::fixed(gloves_period(level), 2));
    return fmt::format("{} +{}{}", word, equipment_effect(piece, level), piece == piece::shoes ? "%" : "");
}

std::array<int, 2 * enhanced_pieces> levels_and_tiers() {
    std::array<int, 2 * enhanced_pieces> all{};
    for (int piece = 1; piece <= enhanced_pieces; ++piece) {
        // Levels fill the first six places and tiers the last six, so a change of either alters
        // the array.
        all[piece - 1] = equipment_level(piece);
        all[enhanced_pieces + piece - 1] = equipment_tier(piece);
    }
    return all;
}

void create_missing_levels() {
    for (int piece = 1; piece <= enhanced_pieces; ++piece) {
        // The level comes first, because the tier's starting value is derived from it.
        keys::pvp_intNowLv(piece).init();
        keys::pvp_intNowRevLv(piece).init(tier_of_level(equipment_level(piece)));
    }
}

engine::Key<int> Stone::count() const {
    return for_evolution ? keys::rev_dia_cnt(grade) : keys::enhence_dia_cnt(grade);
}

int Stone::bonus() const {
    constexpr std::array points = {5, 8, 12};
    return points.at(grade - 1);
}

std::string Stone::name() const {
    return fmt::format("{}급 {}석", grade, attempt_word(for_evolution));
}

std::string Stone::image() const {
    constexpr std::array colors = {"#58c777", "#4aa8f0", "#c06bff"};
    return fmt::format("equipment/{}_stone?color={}", for_evolution ? "evolution" : "enhancement",
                       colors.at(grade - 1));
}

int bonus_percent(int choice) {
    // no_stone must be caught before of_choice, which would turn 7 into an evolution stone of
    // grade 1.
    return (choice == no_stone ? 0 : Stone::of_choice(choice).bonus()) +
           (keys::isBuyed_spdEnhence.exists() ? package_bonus : 0);
}

Attempt attempt(int piece, int choice) {
    using enum Attempt::Result;
    const int level = equipment_level(piece);
    // The top level must be caught before shortage(), since the price table ends at level 24 and
    // .at() would throw.
    if (level == top_equipment_level) return {refused, ""};
    if (std::string lack = shortage(level); !lack.empty()) return {refused, std::move(lack)};

    const bool evolution = is_evolution(level);
    wallet::spend_money(gold_price(level));
    if (evolution) wallet::spend_diamonds(evolution_diamonds);
    // A stone of the other kind is dropped here: it is neither used up nor counted in the bonus.
    if (choice != no_stone && Stone::of_choice(choice).for_evolution != evolution) choice = no_stone;
    if (choice != no_stone) Stone::of_choice(choice).count().take(1);

    const std::string_view word = attempt_word(evolution);
    // A roll equal to the sum still succeeds. At level 20, with an evolution stone of grade 3 and
    // the package, the sum is 3 + 12 + 10 = 25.
    if (engine::random_int(1, 101) > success_percent(level) + bonus_percent(choice)) {
        return {failed, fmt::format("{0}에 실패하였습니다. {0}석을 이용하시면\n\n {0}확률을 높일 수 있습니다.", word)};
    }
    set_equipment_level(piece, level + 1);
    raise_mission(evolution ? Mission::evolutions : Mission::enhancements);
    return {succeeded, fmt::format("{}에 성공하였습니다.", word)};
}

}  // namespace equipment
