/*
 * Works out a stage's monster, reward, picture and time limit from formulas, with no stored table
 * of stages. mode1_mon() gives the plain row, and monster_of() lowers it by what the player has
 * bought.
 */
#include "modes/stages/stage_sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "modes/combat/hit.h"
#include "player/keys.h"

namespace stages {
namespace {

using engine::BigInt;

// The package shop's tab for this mode.
enum Package : int { half_hp = 1, half_defence, extra_time };

bool has(Package package) {
    return keys::package_buy_cnt(7, package).get() >= 1;
}

// Overwrites digits in the decimal text, so 123456 becomes 123400, and a number of four digits or
// fewer stays as it is.
BigInt cut_to_four_digits(const BigInt& number) {
    std::string digits = number.get_str();
    for (std::size_t place = 4; place < digits.size(); ++place) digits[place] = '0';
    return BigInt(digits);
}

}  // namespace

// The gold product starts in 64 bits, because the cube of a late stage doesn't fit an int. Stage
// 100 pays 1,000,000,000 gold, 120 diamonds and 2 rubies.
StageRow mode1_mon(int stage) {
    const BigInt hp = cut_to_four_digits(engine::to_big(30.0 * stage * std::pow(1.0095, stage - 1)));
    return {.hp = hp,
            .def = hp / 1000,
            .rwd_money = std::int64_t{1000} * stage * stage * stage,
            .rwd_dia = 20 + stage,
            .rwd_ruby = 1 + stage / 100};
}

Monster monster_of(int stage) {
    const StageRow row = mode1_mon(stage);
    // Without the lower bound of 1, halving a single hit point would give 0.
    return {.hp = std::max<BigInt>(combat::weakened_hp(row.hp) / (has(half_hp) ? 2 : 1), 1),
            .def = row.def / (has(half_defence) ? 2 : 1)};
}

std::string spr_monster(int stage) {
    constexpr std::array monsters = {"snail", "scorpion", "crocodile", "gorilla",
                                     "troll", "sauropod", "t-rex",     "dragon"};
    // Stages 1 to 100 give index 0, 101 gives 1 and 701 gives 7, where the clamp holds it.
    return fmt::format("emoji/{}", monsters.at(std::clamp<int>((stage - 1) / 100, 0, monsters.size() - 1)));
}

float time_limit() {
    return has(extra_time) ? 20 : 10;
}

int current_stage() {
    return std::max(1, keys::mode1_stage.get());
}

bool all_stages_cleared() {
    return current_stage() > last_stage;
}

}  // namespace stages
