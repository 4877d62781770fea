/*
 * Rolls the percent bonus of the four items and words the outcome. An item has one stored value,
 * and the step it stands at is not stored but worked out by comparing that value with the tops of
 * the ladders. roll_item checks, pays, rolls and stores in that order, then hands back the texts
 * for the window and the chat.
 */
#include "growth/accessories/transcendence.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "growth/accessories/ladders.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/wallet.h"

namespace accessories {
namespace {

namespace items = player::transcendence;

constexpr std::array<Step, item_steps> steps = {{
    {"초월", "초월", "초월", 10'000, false, 5},
    {"각성", "각성", "각성", 50'000, false, 5},
    {"신화각성", "신화 각성", "신화각성", 100'000, false, 5},
    {"전설각성", "전설 각성", "전설 각성", 200'000, false, 5},
    {"에픽각성", "에픽 각성", "에픽 각성", 10, true, 10},
}};

std::string value_line(std::string_view step_name, int item) {
    return fmt::format("현재 {} 능력치 : {} +{}%", step_name, stat_word(item), keys::chowor_num(item).get());
}

}  // namespace

const Step& transcendence_step(int step) {
    return steps.at(step - 1);
}

// Climbs while the value has reached the top of the step's ladder, and stops at step 5. Step 1
// also needs the top equipment level, or the result is 0; a higher step is given whatever the
// level.
int current_step(int item) {
    int step = 1;
    while (step < item_steps && keys::chowor_num(item).get() >= item_ladder(step).top()) ++step;
    return step > 1 || player::equipment_level(items::piece_of(item)) == player::top_equipment_level ? step : 0;
}

std::string_view stat_word(int item) {
    constexpr std::array words = {"체력", "방어", "관통", "공격"};
    return words.at(item - 1);
}

std::string opening_line(int step, int item) {
    return value_line(transcendence_step(step).name_on_opening, item);
}

Roll roll_item(int step, int item, int rolls) {
    const Step& row = transcendence_step(step);
    const Ladder& ladder = item_ladder(step);
    const auto value = keys::chowor_num(item);
    // Leaves paid at false and shows the stored value, which no refusal changes.
    const auto refused = [&](std::string_view reason) {
        return Roll{.value_line = fmt::format("{} +{}%{}", stat_word(item), value.get(), reason)};
    };

    if (keys::chowor_num_on(item).get() != 1) return refused(fmt::format(" ({} OFF상태)", row.name));
    if (value.get() >= ladder.top()) return refused("(MAX)");
    // Payment is the last check, since nothing below gives it back. The whole batch is charged at
    // once, so lacking the sum refuses all its rolls.
    if (row.in_rubies) {
        const bool unspaced = rolls > 1 && item == items::helmet;
        if (!wallet::spend_rubies(row.price * rolls)) return refused(unspaced ? " (루비가부족)" : " (루비가 부족)");
    } else if (!wallet::spend_diamonds(row.price * rolls)) {
        return refused(" (보석이 부족)");
    }

    // Starts at 0, not at the stored value: rolls of 120, 90 and 150 store 150, even over a stored
    // 180.
    int best = 0;
    for (int i = 0; i < rolls; ++i) best = std::max(best, ladder.roll());
    value.set(best);

    // value_line reads the key, so this must follow value.set to show the new result.
    Roll roll{.paid = true, .value_line = value_line(row.name_after_roll, item)};
    if (best >= ladder.top()) {
        const bool with_comma = rolls == 1 && item <= items::helmet;
        roll.announcement =
            success_announcement(item, step, with_comma ? base::with_commas(best) : std::to_string(best));
    }
    return roll;
}

std::string success_announcement(int item, int step, std::string_view value) {
    return fmt::format("님께서 {} {} +{}%에 성공하였습니다.", player::piece_name(items::piece_of(item)),
                       transcendence_step(step).name, value);
}

}  // namespace accessories
