/*
 * Handles the two ways of getting relics, a single random draw or a set of every kind in a grade,
 * under one table of prices and gates. A draw takes two calls: pay_for_draw checks, takes the
 * price and stores the grade as owed, and settle_draw later reads that grade, clears it and gives
 * the relic. buy_set checks, pays and grants within one call. Both ways go through the same gates
 * and prices, so changing a row of `terms` changes both. A check returns its message or nothing,
 * and payment follows only once the checks return nothing.
 */
#include "growth/relics/trade.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "engine/random.h"
#include "growth/relics/catalogue.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace keys {
// The grade of a draw that is paid for and not yet awarded.
constexpr Key<int> artifact_draw_owed{"artifact_draw_owed"};
}  // namespace keys

namespace relics {
namespace {

using namespace player::relic;

struct Terms {
    Price price;
    int opened_by = 0;  // a grade; its full flag opens this one, except that SSS opens by its counts
    int pieces = 0;     // the first so many pieces of equipment
    int level = 0;      // must have this level
    // A percentage; 0 leaves the grade without this gate.
    int transcendence = 0;
};

constexpr std::array<Terms, 9> terms = {{
    {{1'000}},
    {{1'000}, C, 6, 5},
    {{1'000, 5'000'000'000}, B, 6, 10},
    {{1'500, 5'000'000'000}, A, 6, 15},
    {{2'200, 5'000'000'000}, S, 6, 20},
    {{15'000, 500'000'000'000}, SS, 6, 25, 50},
    {{30'000, 500'000'000'000'000}, SS, 8, 25},
    {{350'000, 20'000'000'000'000'000}, SSS, 8, 25},
    {{.rubies = 200}, SSS},
}};

constexpr int opening_sss_count = 100;

// Rows must stay in ascending order of grade, because relic_sets finds them by binary search. The
// amounts are plain text for the refusals and don't follow `terms`: five sets of nine SS relics
// cost 45 * 2,200 = 99,000 diamonds, so a new price there needs new texts here.
constexpr std::array<RelicSet, 17> sets = {{
    {"c_1set", C, 1, "9000", ""},
    {"b_1set", B, 1, "9000", ""},
    {"a_1set", A, 1, "9000", "450억"},
    {"s_1set", S, 1, "13500", "450억"},
    {"ss_1set", SS, 1, "19800개", "450억"},
    {"ss_5set", SS, 5, "99000개", "2250억"},
    {"ss_10set", SS, 10, "198000개", "4500억"},
    {"u_1set", U, 1, "13만5000개", "4조5000억"},
    {"u_5set", U, 5, "67만5000개", "22조5000억"},
    {"sss_1set", SSS, 1, "27만개", "4500조"},
    {"sss_5set", SSS, 5, "135만개", "2경 2500조"},
    {"sss_10set", SSS, 10, "270만개", "4경 5000조"},
    {"L_1set", L, 1, "210만개", "12경"},
    {"L_5set", L, 5, "1050만개", "60경"},
    {"L_10set", L, 10, "2100만개", "120경"},
    {"M_1set", M, 1, "800개", ""},
    {"M_5set", M, 5, "4,000개", ""},
}};

const Terms& terms_of(int grade) {
    return terms.at(grade - 1);
}

std::string_view letter(int grade) {
    return player::relic_grade(grade).letter;
}

// SSS has a fixed count of its own; any other opener must be filled to its cap. The messages and
// gates_text both take their number from here.
int opening_count(int opener) {
    return opener == SSS ? opening_sss_count : player::relic_grade(opener).cap;
}

std::string needed_for(int grade, std::string_view condition) {
    return fmt::format("{}\n{}등급 아티펙트를 뽑을 수 있습니다.", condition, letter(grade));
}

Refusal level_refusal(int grade) {
    const Terms& row = terms_of(grade);
    if (player::pieces_reach(row.pieces, row.level)) return {};
    return needed_for(grade, fmt::format("PVP {}종장비의 레벨이 {}이상되어야", row.pieces, row.level));
}

Refusal transcendence_refusal(int grade) {
    const int least = terms_of(grade).transcendence;
    if (least == 0 || player::items_transcend(least)) return {};
    return needed_for(grade, fmt::format("PVP 4종장비의 초월이 +{}% 이상되어야", least));
}

// Relics never take the last coin.
bool lacks_gold(const Price& price) {
    return price.gold > 0 && wallet::money() <= price.gold;
}

bool lacks_diamonds(const Price& price) {
    return price.diamonds > 0 && wallet::diamonds() < price.diamonds;
}

bool lacks_rubies(const Price& price) {
    return price.rubies > 0 && wallet::rubies() < price.rubies;
}

// Checks nothing itself, so the caller must have ruled out a shortage first. Currencies priced at
// 0 are left untouched.
void pay(const Price& price) {
    if (price.gold > 0) wallet::spend_money(price.gold);
    if (price.diamonds > 0) wallet::spend_diamonds(price.diamonds);
    if (price.rubies > 0) wallet::spend_rubies(price.rubies);
}

Refusal draw_refusal(int grade) {
    const Price price = draw_price(grade);
    constexpr const char* no_rubies = "루비가 부족합니다.";
    if (lacks_diamonds(price)) return wallet::money() < price.gold ? "골드와 보석이 부족합니다." : "보석이 부족합니다.";
    if (lacks_gold(price)) return "골드가 부족합니다.";
    if (lacks_rubies(price)) return no_rubies;
    // Money was tested first, so a player who is short of it hears about that before any gate. The
    // gates then run in this order and the first refusal is the one shown.
    for (const auto gate : {unlock_refusal, level_refusal, transcendence_refusal}) {
        if (Refusal refusal = gate(grade)) return refusal;
    }
    // A draw, unlike a set, never takes the last ruby.
    if (price.rubies > 0 && wallet::rubies() == price.rubies) return no_rubies;
    return {};
}

std::string full_grade_message(int grade) {
    std::string message = fmt::format("{}등급 유물을 이미 모두 획득하셨습니다.", letter(grade));
    if (grade == L) return message;
    message += "\n\n";
    if (grade < SS) message += fmt::format("{}등급 유물을 뽑아보세요~\n", letter(grade + 1));
    return message + "(구매를 통해 초과 획득가능합니다.)";
}

Refusal set_refusal(const RelicSet& set) {
    const Price price = set_price(set);
    if (lacks_gold(price) && lacks_diamonds(price)) return "골드와 보석이부족합니다.";
    if (lacks_gold(price)) return fmt::format("골드가 부족합니다. 필요골드({})", set.gold_text);
    if (lacks_diamonds(price)) return fmt::format("보석이부족합니다. 필요보석({})", set.gems_text);
    if (lacks_rubies(price)) return fmt::format("루비가 부족합니다. 필요 루비({})", set.gems_text);

    const player::RelicGrade& row = player::relic_grade(set.grade);
    // The lowest count that leaves no room for the whole set. With a cap of 100 and a size of 10
    // it is 91: a kind at 90 still fits, one at 91 blocks the purchase. A cap of 0 means no limit,
    // and the loop is skipped.
    const int too_many = row.cap - set.size + 1;
    for (int kind = 0; row.cap > 0 && kind < row.kinds; ++kind) {
        if (player::relic_count(set.grade, kind) < too_many) continue;
        return fmt::format("{}set 단위로 뽑을 수 없습니다.\n(이미 {}개를 채운 {}급 아티펙트가 존재)", set.size,
                           too_many, set.grade == SSS ? "sss" : row.letter);
    }
    if (Refusal refusal = unlock_refusal(set.grade)) return refusal;
    return level_refusal(set.grade);
}

}  // namespace

Price draw_price(int grade) {
    return terms_of(grade).price;
}

std::string gates_text(int grade) {
    const Terms& row = terms_of(grade);
    if (row.opened_by == 0) return "조건 없이 뽑을 수 있습니다.";
    std::vector lines = {
        fmt::format("{}등급 아티펙트 각 {}개 이상", letter(row.opened_by), opening_count(row.opened_by))};
    if (row.pieces > 0) lines.push_back(fmt::format("PVP {}종 장비 {}레벨 이상", row.pieces, row.level));
    if (row.transcendence > 0) lines.push_back(fmt::format("PVP 4종 장비 초월 +{}% 이상", row.transcendence));
    return base::join(lines, "\n");
}

Refusal unlock_refusal(int grade) {
    const int opener = terms_of(grade).opened_by;
    if (opener == 0) return {};
    // SSS is judged by the player's present counts, the other openers by their stored flag, which
    // settle_draw sets when it finds a grade full.
    if (opener == SSS ? player::relics_reach(SSS, opening_sss_count) : keys::artifact_isMax(opener).get() != 0)
        return {};
    return needed_for(grade,
                      fmt::format("{}등급 아티펙트를 각{}개이상 획득하셔야", letter(opener), opening_count(opener)));
}

Refusal pay_for_draw(int grade) {
    if (Refusal refusal = draw_refusal(grade)) return refusal;
    pay(draw_price(grade));
    // The key holds a single grade, so this draw must be settled before another is paid for; a
    // second payment would overwrite the first.
    keys::artifact_draw_owed.set(grade);
    return {};
}

std::optional<Award> settle_draw() {
    const int grade = keys::artifact_draw_owed.get();
    if (grade < C || grade > M) return {};
    // Cleared before the award, so that calling again, as at the end of the scene after the spin
    // has stopped, gives nothing more.
    keys::artifact_draw_owed.erase();

    const std::vector<int> ranRange1 = player::relic_kinds_below_cap(grade);
    if (ranRange1.empty()) {
        // With no kind left to give, the draw marks its grade as full and returns the gold and
        // diamonds. The flag matters beyond this grade: set for C, it satisfies the unlock gate of
        // B.
        keys::artifact_isMax(grade).set(1);
        wallet::add_money(draw_price(grade).gold);
        const player::Granted refund = wallet::add_diamonds(draw_price(grade).diamonds);
        return Award{grade, {}, player::with_limit_note(full_grade_message(grade), "보석", refund)};
    }
    // The random number is a place in the list, not a kind. If only kinds 2 and 5 are below the
    // cap, place 1 gives kind 5, so a full kind can't come up.
    const int kind = ranRange1.at(engine::random_int(0, static_cast<int>(ranRange1.size())));
    player::add_relic(grade, kind);
    const RelicKind& relic = relic_kind(grade, kind);
    return Award{grade, kind,
                 fmt::format("축하드립니다.\n\n[{}등급] {} (효과: {})", letter(grade), relic.name, relic.effect)};
}

std::span<const RelicSet> relic_sets(int grade) {
    // The two bounds enclose the rows of the grade, three for SS, and give an empty span for a
    // grade without sets. The span points into the constant table, so it stays valid.
    return {std::ranges::lower_bound(sets, grade, {}, &RelicSet::grade),
            std::ranges::upper_bound(sets, grade, {}, &RelicSet::grade)};
}

Price set_price(const RelicSet& set) {
    const Price each = draw_price(set.grade);
    const int relics = set.size * player::relic_grade(set.grade).kinds;
    return {each.diamonds * relics, each.gold * relics, each.rubies * relics};
}

SetOutcome buy_set(const RelicSet& set) {
    using enum SetOutcome::Kind;
    if (const Refusal refusal = set_refusal(set)) return {refused, *refusal};
    // Kept out of set_refusal because the outcome differs: the window gets the message but is told
    // that the refusal is a silent one. Both checks must stay ahead of the payment.
    if (const Refusal refusal = transcendence_refusal(set.grade)) return {refused_silently, *refusal};
    pay(set_price(set));
    player::add_relic_set(set.grade, set.size);
    return {bought, fmt::format("{}set 뽑기성공!.\n(더 뽑으시려면 위 버튼을 누르세요)", set.size)};
}

}  // namespace relics
