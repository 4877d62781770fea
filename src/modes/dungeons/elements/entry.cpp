/*
 * Decides whether a run may start and takes its price. The refusal functions return the first
 * reason they find, or an empty optional when nothing stands in the way. pay_for_run() takes the
 * ticket and the stones without looking at the balance, so a caller must ask for the refusal
 * first.
 */
#include "modes/dungeons/elements/entry.h"

#include <fmt/core.h>

#include "base/text.h"
#include "player/equipment.h"
#include "stats/spec_attack.h"

namespace elements {
namespace {

bool all_at_level(int first_piece, int last_piece, int level) {
    for (int piece = first_piece; piece <= last_piece; ++piece) {
        if (keys::pvp_intNowLv(piece).get() < level) return false;
    }
    return true;
}

}  // namespace

// Each condition is evaluated while the list is built, so passed is a snapshot. Build the list
// anew after the player's values change.
std::vector<Gate> fire_gates(int least_hp) {
    using namespace player;
    return {{"6종장비 25LV(MAX)", all_at_level(piece::armour, piece::bow, 25)},
            {"반지,목걸이 20LV", all_at_level(piece::necklace, piece::ring, 20)},
            {"체력 100만", stats::getQuorvelHP() >= least_hp},
            {"갑옷초월 +120%", keys::chowor_num(transcendence::armour).get() >= 120}};
}

std::vector<Gate> gates(const Element& element) {
    if (element.is_fire()) return fire_gates(1'000'000);
    return {{"투구초월 +150%", keys::chowor_num(player::transcendence::helmet).get() >= 150},
            {"불의정령 +3500%", fire.spirit().get() >= 3500}};
}

Refusal level_refusal(const Element& element, std::optional<int> level) {
    for (const Gate& gate : gates(element)) {
        if (!gate.passed) return fmt::format("입장조건 미충족 : {}", gate.text);
    }
    // This test must stay ahead of the range checks, which dereference level.
    if (!level) return std::string(not_a_number_text);
    if (*level < 1) return "입장할 수 없는 스테이지입니다.";
    if (*level > top_level) return "101LV 부터는 곧 업데이트예정입니다.";
    // The level after the best cleared one is open: with a best of 7, level 8 passes because 8 - 1
    // is not above 7, and level 9 is refused.
    if (*level - 1 > element.max_stage().get()) return "아직 입장할 수 없는 스테이지입니다.";
    return ticket_refusal(element);
}

Refusal ticket_refusal(const Element& element) {
    if (element.tickets().get() >= 1) return {};
    return fmt::format("{}의던전 티켓이 부족합니다.", element.name);
}

Refusal boss_refusal(const Element& element, Asker asker) {
    const bool no_ticket = element.tickets().get() < 1;
    const bool no_stones = element.stones().get() < boss_stones;
    const std::string stones = fmt::format("{}의 제련석", element.name);
    // The double lack is tested first, or the ticket's message would hide the missing stones.
    if (no_ticket && no_stones) {
        return fmt::format("{}의던전 티켓과 {} 부족.", element.name,
                           base::with_particle(asker == Asker::menu ? stones : "제련석", "이"));
    }
    if (no_ticket) return fmt::format("{}의던전 티켓이 부족.", element.name);
    if (no_stones) return base::with_particle(stones, "이") + " 부족.";
    return {};
}

void pay_for_run(const Element& element, bool with_boss_stones) {
    element.tickets().take(1);
    if (with_boss_stones) element.stones().take(boss_stones);
}

}  // namespace elements
