/*
 * Rolls the ring's critical damage in two steps, transcendence and then awakening. roll_ring()
 * goes through the reasons to refuse, takes the payment last, and hands over to transcend() or
 * awaken(), which both save through store(). The saved number is the shown value less level_bonus,
 * while ladders, guarantees and texts use shown values; shown_value() and store() do the
 * conversion. The outcome comes back as texts in a RingRoll.
 */
#include "growth/accessories/ring.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "core/nickname.h"
#include "engine/random.h"
#include "growth/accessories/ladders.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/levels.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace accessories {
namespace {

using player::top_equipment_level;
using player::transcendence::ring;

// A saved 0 shows as 85. The first ladder starts at 86, so even its lowest roll saves 1 and can be
// told from no roll.
constexpr int level_bonus = 85;
// From here on the value shows in red, and the safety switch guards it.
constexpr int precious_value = 400;

struct Condition {
    std::string_view text;
    bool (*met)();
};

// The order counts: a condition's place gives its number in the help text and in the refusal
// message.
constexpr std::array<Condition, 6> conditions = {{
    {"패시브 50레벨, 화살 2000레벨 이상",
     [] {
         using namespace player::growth_item;
         return keys::intNowLv(passive).get() >= 50 && keys::intNowLv(arrow).get() >= 2000;
     }},
    {"목걸이, 반지 25레벨",
     [] {
         using namespace player;
         return std::min(equipment_level(piece::necklace), equipment_level(piece::ring)) == top_equipment_level;
     }},
    {"PVP 6종 장비 25레벨", [] { return player::pieces_reach(player::piece::bow, top_equipment_level); }},
    {"갑옷, 투구, 화살, 활 +350% 이상", [] { return player::items_transcend(350); }},
    {"벨코르의탑 1000층 이상", [] { return keys::max_stage.get() >= 1000; }},
    {"SSS등급 아티펙트 각 200개 이상", [] { return player::relics_reach(player::relic::SSS, 200); }},
}};

std::int64_t shown_value() {
    return std::int64_t{keys::chowor_num(ring).get()} + level_bonus;
}

std::string plain_line(int step, std::int64_t value) {
    return fmt::format("크리티컬 {} 데미지 +{}%", transcendence_step(step).name, value);
}

// A ticket goes before diamonds.
bool pay(int step) {
    // One ticket pays for either step; the step matters just for the price in diamonds.
    return wallet::spend(keys::chowor_num6_ticket, 1) || wallet::spend_diamonds(ring_price(step));
}

// Stores the result, or with `keep_better` the better of it and the present value.
RingRoll store(int step, int result, bool keep_better) {
    // With keep_better, a 300 rolled over a present 350 is dropped. Without it the 300 replaces
    // the 350.
    if (!keep_better || result >= shown_value()) keys::chowor_num(ring).set(result - level_bonus);
    // Built after the save, so the line shows the value that now holds.
    RingRoll roll{{.paid = true, .value_line = ring_value_line(step)}};
    if (result >= ring_ladder(step).top()) roll.announcement = success_announcement(ring, step, std::to_string(result));
    return roll;
}

RingRoll transcend(const Favoured& favoured) {
    const int guarantee = keys::chowor6_iap_step.get();
    const bool fully_guaranteed = guarantee == top_guarantee_step;
    int chowor6_RealValue = ring_ladder(1).roll();
    const bool lucky = engine::random_int(1, 300) == 1;
    // A lucky draw lifts the roll to the top of the ladder for players in inner_ids, and for those
    // in ids if they also have the top guarantee.
    if (lucky &&
        (core::is_player_among(favoured.inner_ids) || (fully_guaranteed && core::is_player_among(favoured.ids)))) {
        chowor6_RealValue = ring_ladder(1).top();
    }

    // The guarantee is a floor: a roll of 120 at guarantee step 3 counts as 250. Below the top
    // guarantee step the result may still be lower than the present value and replaces it.
    RingRoll roll = store(1, std::max(chowor6_RealValue, guaranteed_value(guarantee)), fully_guaranteed);
    // This is the bare roll, before the floor; the line added below gives the value after saving.
    roll.status = fmt::format("초월 결과 : +{}%", chowor6_RealValue);
    if (guarantee >= 1) {
        roll.status +=
            fmt::format(" \n초월 확률 보장권<color=#00F4FFFF>({}단계)</color> 적용 : +{}%", guarantee, shown_value());
    }
    return roll;
}

RingRoll awaken() {
    const int chowor6_Real2Value = ring_ladder(2).roll();
    // Awakening keeps the better value, so it cannot lower the ring. The text below gives both the
    // roll and the value that holds.
    RingRoll roll = store(2, chowor6_Real2Value, true);
    roll.awakening_result = fmt::format("각성 결과 : +{}% \n최종 각성 결과 <color=#00F4FFFF>({}%)</color>",
                                        chowor6_Real2Value, shown_value());
    return roll;
}

}  // namespace

// The step follows from the value: 500 or more is 2, and anything above the bare 85 is 1. A ring
// at its top level is at step 1 even before its first roll.
int current_ring_step() {
    if (shown_value() >= ring_ladder(1).top()) return 2;
    return shown_value() > level_bonus || player::equipment_level(player::piece::ring) == top_equipment_level ? 1 : 0;
}

int ring_price(int step) {
    return step == 1 ? 100'000 : 200'000;
}

int unmet_ring_condition() {
    const auto* unmet = std::ranges::find_if(conditions, [](const Condition& condition) { return !condition.met(); });
    // Counted from 1 to match ring_conditions_text(), which leaves 0 to mean that all are met.
    return unmet == conditions.end() ? 0 : static_cast<int>(unmet - conditions.begin()) + 1;
}

std::string ring_conditions_text() {
    std::vector<std::string> lines;
    for (const Condition& condition : conditions) {
        lines.push_back(fmt::format("({}) {}", lines.size() + 1, condition.text));
    }
    return base::join(lines, "\n");
}

// Steps 1, 2 and 3 give 150, 200 and 250. Any step outside the range gives 86, which every roll
// reaches anyway.
int guaranteed_value(int guarantee_step) {
    const bool bought = guarantee_step >= 1 && guarantee_step <= top_guarantee_step;
    return bought ? 100 + 50 * guarantee_step : ring_ladder(1).lowest;
}

std::string ring_value_line(int step) {
    // Before the first roll shown_value() would already give 85, so 0 is written instead.
    if (step == 1 && !keys::chowor_num(ring).exists()) return plain_line(step, 0);
    const bool red = step == 1 && shown_value() >= precious_value;
    return fmt::format("<color={}>{}</color>", red ? "#FF0000FF" : "#00F4FFFF", plain_line(step, shown_value()));
}

std::string ring_range_text(int step) {
    const int guarantee = keys::chowor6_iap_step.get();
    std::string from = std::to_string(shown_value());
    // The lower end follows what store() would do. Below the top guarantee step a roll can fall to
    // the guaranteed value, so step 2 shows +200; at the top one, and in awakening, the present
    // value is kept and is the least to expect.
    if (step == 1 && guarantee < top_guarantee_step) {
        from = fmt::format("+{}", guaranteed_value(guarantee));
    } else if (step == 1) {
        from = std::to_string(std::max<std::int64_t>(shown_value(), guaranteed_value(top_guarantee_step)));
    }
    return fmt::format("크리티컬 데미지: {}% ~ +{}% 랜덤 부여", from, base::with_commas(ring_ladder(step).top()));
}

RingRoll roll_ring(int step, const Favoured& favoured) {
    const std::string_view name = transcendence_step(step).name;
    const int top = ring_ladder(step).top();
    RingRoll refusal;
    if (const int unmet = unmet_ring_condition()) {
        refusal.status = fmt::format("초월조건({})을 충족시키세요", unmet);
    } else if (keys::chowor_num_on(ring).get() != 1) {
        refusal.value_line = fmt::format("{} ({} OFF상태)", plain_line(step, shown_value()), name);
    } else if (shown_value() >= top) {
        const std::string amount = base::with_commas(top);
        (step == 1 ? refusal.status : refusal.awakening_result) = fmt::format("반지{} +{}% (MAX)", name, amount);
        refusal.value_line = fmt::format("현재 {} 능력치 : 크리티컬 데미지 +{}%(MAX)", name, amount);
    } else if (step == 1 && keys::chowor_num6_safe_on.get() == 1 && shown_value() >= precious_value) {
        // Asked in step 1 alone, as awakening never lowers the value. It comes before the payment,
        // so a warning costs nothing.
        refusal.warning =
            "현재 반지 초월 400% 이상입니다.\n그래도 강화하시려면 우측 상단 경고를\nOFF으로 변경 바랍니다.";
    } else if (!pay(step)) {
        refusal.status = step == 1 ? "보석이 및 초월/각성권이 부족합니다." : "보석이 부족합니다.";
        refusal.value_line = plain_line(step, shown_value()) + " (보석이 부족)";
    } else {
        // Reached after pay() has succeeded, so the roll must go ahead from here.
        return step == 1 ? transcend(favoured) : awaken();
    }
    return refusal;
}

}  // namespace accessories
