/*
 * Holds the rules for spending stones and pieces: checks that return the words of a refusal, and
 * steps that take a price and give the result. A forge is used by asking forge_refusal and then
 * calling attempt, which takes the price without checking it. Counts and gear steps live in stored
 * keys, so nothing is kept here between calls.
 */
#include "modes/dungeons/elements/crafting.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/request.h"
#include "engine/random.h"
#include "stats/spec_attack.h"

namespace elements {
namespace {

int reRand(int draw) {
    return engine::random_int(1, 11) == 10 ? draw : draw / 2;
}

}  // namespace

Refusal make_refusal(const Element& element, std::optional<int> stones) {
    // Comes first, as the checks below read the number.
    if (!stones) return std::string(not_a_number_text);
    if (*stones < 1) return "1개 이상의 제련석 필요.";
    if (*stones > most_stones_a_make) return fmt::format("최고 {}개 까지만 제련가능.", most_stones_a_make);
    if (*stones > element.stones().get()) return "입력하신 제련석이 소지개수보다 많습니다.";
    return {};
}

// With 3000 stones, a draw of 1500 stands, while 2401 stays in one case of ten and otherwise
// becomes 1200. Up to 2000 stones, no draw is high enough to be halved.
std::array<int, 3> draw_spirit(int stones) {
    std::array<int, 3> draws{};
    for (int& draw : draws) draw = engine::random_int(1, stones + 1);
    for (int& draw : draws) {
        if (draw > highest_sure_draw) draw = reRand(draw);
    }
    return draws;
}

Refusal forge_refusal(const Forge& forge) {
    if (forge.step().get() >= top_gear_step) {
        return fmt::format("이미 {} +{}{} 입니다.", forge.gear, top_gear_step, forge.awakens ? "각성" : "강");
    }
    if (forge.element.pieces().get() < forge.pieces) {
        return fmt::format("{}의조각이 부족합니다.\n(1회 시도당 {}개필요)", forge.element.name, forge.pieces);
    }
    // A forge that costs no stones skips this check. The price of 50'000 is printed as 5, since
    // the text counts in units of ten thousand (만).
    if (forge.stones > 0 && forge.element.stones().get() < forge.stones) {
        return fmt::format("{}의제련석 부족합니다.\n(1회 시도당 {}만개필요)", forge.element.name,
                           forge.stones / 10'000);
    }
    return {};
}

std::string attempt(const Forge& forge) {
    // The price goes before the roll, so a failure costs as much as a success, and the log below
    // reports what is left.
    forge.element.pieces().take(forge.pieces);
    forge.element.stones().take(forge.stones);
    // A negative step counts as 0. A helmet at +2 tries for step 3 with chances[2], 1 in 200: it
    // wins if the draw from 1 to 200 is 1.
    const int step = std::max(0, forge.step().get()) + 1;
    const Forge::Chance chance = forge.chances.at(step - 1);
    const bool won = engine::random_int(1, chance.out_of + 1) <= chance.wins;
    make_log(forge.element, step, won ? 1 : 0);
    if (!won) return fmt::format("{} 제작실패{}", step_name(forge, step), !forge.awakens && step >= 4 ? "." : "");
    forge.step().set(step);
    return fmt::format("축하드립니다. \n{} 성공!!", step_name(forge, step));
}

std::string step_name(const Forge& forge, int step) {
    return forge.awakens ? fmt::format("{} 각성+{}", forge.gear, step) : fmt::format("{} +{}강", forge.gear, step);
}

std::optional<GearTexts> gear_texts(const Element& element) {
    // The plain helmet is described only while the awakening step is 0. A negative awakening step
    // still picks the awakening forge, and the range check below then returns nothing.
    const Forge& forge = !element.is_fire()                  ? armour_forge
                         : awakening_forge.step().get() != 0 ? awakening_forge
                                                             : helmet_forge;
    const int step = forge.step().get();
    if (step < 0 || step > top_gear_step) return {};
    const int percent = element.is_fire() ? stats::dunDra1HP() : stats::dunDra2DEF();
    return GearTexts{step == 0 ? fmt::format("{} : 없음", forge.gear)
                               : fmt::format("{} {}+{}강", forge.gear, forge.awakens ? "각성 " : "", step),
                     fmt::format("능력치 : {} +{}%", element.statistic, base::with_commas(percent))};
}

void make_log(const Element& element, int stoneCnt, int result) {
    const int stones = element.stones().get();
    core::Request(fmt::format("quorvel_allow_dun{}_make_trk.php", element.number))
        .id()
        .add("ticket_cnt", stones)
        .add("stone_cnt", stoneCnt)
        .add("result", fmt::format("{}({})", result, element.pieces().get()))
        .key(stones)
        .send();
}

// Both ways use one rate: 1000 stones buy 10 pieces, and after the swap 10 pieces buy 1000 stones.
player::Deal trade(const Element& element, Exchange exchange) {
    std::pair given{element.stones(), exchange.stones()};
    std::pair gained{element.pieces(), exchange.pieces};
    if (!exchange.buys_pieces) std::swap(given, gained);
    if (given.first.get() < given.second) return {};
    if (!player::fits(gained.first, gained.second)) {
        const auto name = fmt::format("{}의 {}", element.name, exchange.buys_pieces ? "조각" : "제련석");
        return {false, player::full_count_refusal(name, "교환")};
    }
    given.first.take(given.second);
    static_cast<void>(gained.first.add(gained.second));  // it fits: see above
    return {true, {}};
}

}  // namespace elements
