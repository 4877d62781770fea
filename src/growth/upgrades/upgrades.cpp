/*
 * Holds the tables of what can be upgraded and the one path by which a level is bought. The tables
 * give each upgrade its stored key, cap, price, effect text and follow-up, so buying and display
 * work alike for all of them. buy_level pays, stores the new level and then runs the follow-up,
 * which copies it to other keys or derives values from it. Callers must check the cap before
 * asking for a price, as the functions here do.
 */
#include "growth/upgrades/upgrades.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "player/keys.h"
#include "player/levels.h"
#include "player/missions.h"
#include "player/wallet.h"
#include "stats/gold_income.h"

namespace growth {
namespace {

using Level = std::int64_t;
namespace item = player::growth_item;

// A new level also puts on its own look, over whatever the collection book chose.
void raise_passive(int level) {
    keys::quorvelPassive_Lv.set(level);
    // Looks count from 0 and levels from 1, so reaching level 2 puts on look 1.
    keys::quorvelPassive_equip.set(level - 1);
    player::raise_mission(player::Mission::passive_levels);
}

void raise_arrow(int level) {
    keys::allow_Lv.set(level);
    keys::allow_equip.set(level - 1);
    player::raise_mission(player::Mission::arrow_levels);
}

// The new level is not passed on, so it must already be stored when this runs, as buy_level sees
// to.
void derive_values(int) {
    player::derive_growth_values();
}

// From level 1 the step costs 550 diamonds, from level 1000, the last below the cap, 50,500.
Price pet_price(int level) {
    return in_diamonds(500 + 50 * level);
}

// Gives back whether the money was taken; buy_level raises the level only on true.
bool pay(const Price& price) {
    if (price.currency == Currency::gold) return wallet::spend_money(price.amount);
    return price.currency == Currency::bars ? wallet::spend_bars(price.amount) : wallet::spend_diamonds(price.amount);
}

// Must name the same purse for each currency as pay does, or a row would look affordable when the
// purchase is refused.
std::int64_t balance(Currency currency) {
    if (currency == Currency::gold) return wallet::money();
    return currency == Currency::bars ? wallet::bars() : wallet::diamonds();
}

}  // namespace

// The effect functions take 64-bit levels, so multiplying a very high restored level does not
// overflow an int.
std::span<const Upgrade> growth_items() {
    // Static, because the returned span and the references that the rows' handlers keep point into
    // this array. It is built on the first call.
    static const Upgrade items[] = {
        {.title = "벨코르 패시브",
         .icon = "emoji/sparkles",
         .help = "▶ 효과: 벨코르 패시브 레벨업.\n\n▶ 적용모드: 전체",
         .level_key = keys::intNowLv(item::passive),
         .cap = 68,
         .price = passive_price,
         .effect = [](Level level) { return fmt::format("공격력 +{}%", 10 * level); },
         .effect_stops_at_cap = true,
         .on_raised = raise_passive},
        {.title = "화살 패시브",
         .icon = "emoji/bow-and-arrow",
         .help = "▶ 효과: 화살 패시브 레벨업.\n\n▶ 적용모드: 전체",
         .level_key = keys::intNowLv(item::arrow),
         .cap = 20000,
         .price = arrow_price,
         .effect = [](Level level) { return fmt::format("공격력 +{}", 6 * level); },
         .on_raised = raise_arrow},
        {.title = "크리티컬 확률",
         .icon = "emoji/bullseye",
         .help = "▶ 효과: 크리티컬 확률증가.\n\n▶ 적용모드: 일반/노가다모드",
         .level_key = keys::intNowLv(item::critical_chance),
         .cap = 100,
         .price = critical_chance_price,
         .effect = [](Level level) { return fmt::format("확률 +{}%", level); },
         .on_raised = derive_values},
        {.title = "크리티컬 데미지",
         .icon = "emoji/collision",
         .help = "▶ 효과: 크리티컬 데미지증가.\n\n▶ 적용모드: 일반/노가다모드",
         .level_key = keys::intNowLv(item::critical_damage),
         .cap = 600,
         .price = critical_damage_price,
         .effect = [](Level level) { return fmt::format("공격력 +{}%", level + 99); },
         .on_raised = derive_values},
        {.title = "피버 쿨타임",
         .icon = "emoji/hourglass-not-done",
         .help = "▶ 효과: 피버타임 쿨타임 감소.\n\n▶ 적용모드: 일반/노가다모드",
         .level_key = keys::intNowLv(item::fever_wait),
         .cap = 51,
         .price = [](int level) { return in_diamonds(1500 + 150 * level); },
         .effect = [](Level level) { return fmt::format("대기시간 {}초", 101 - level); },
         .effect_stops_at_cap = true,
         .on_raised = derive_values},
        {.title = "피버 시전시간",
         .icon = "emoji/fire",
         .help = "▶ 효과: 피버타임 시전시간 증가.\n\n▶ 적용모드: 일반/노가다모드",
         .level_key = keys::intNowLv(item::fever_length),
         .cap = 20,
         .price = [](int level) { return in_diamonds(3500 + 350 * level); },
         .effect = [](Level level) { return fmt::format("시전시간 {}초", level + 14); },
         .effect_stops_at_cap = true,
         .on_raised = derive_values},
        {.title = "자동발사",
         .icon = "emoji/stopwatch",
         .help = "▶ 효과: 화살 자동발사.\n\n▶ 적용모드: 일반/노가다모드",
         .level_key = keys::intNowLv(item::auto_fire),
         .cap = 41,
         .price = [](int level) { return in_diamonds(5000 + 500 * level); },
         .effect =
             [](Level level) {
                 // The period comes from the player's own rule rather than a formula here, so the
                 // text cannot drift from it.
                 return fmt::format("발사주기 {}초",
                                    base::decimal(player::auto_fire_period(static_cast<int>(level)), 2));
             },
         .effect_stops_at_cap = true,
         .on_raised = derive_values},
    };
    return items;
}

// Each unit has a flag that must exist before its levels can be bought. The two angel rows share
// one flag, so a single purchase unlocks both. The third and fourth units have no on_raised, so
// for them buying stores nothing beyond the level itself.
std::span<const Upgrade> support_units() {
    constexpr std::string_view no_angel = "천사를 상점에서\n\n구매하셔야 합니다.";
    static const Upgrade units[] = {
        {.title = "화살탱크",
         .icon = "support/tank?turn=0",
         .help = "▶ 화살탱크 공격력 증가.\n\n▶ 적용모드: 일반/노가다모드",
         .level_key = keys::tab2_intNowLv(1),
         .cap = 1001,
         .price = pet_price,
         .effect = [](Level level) { return fmt::format("공격력 +{}", 500 * level); },
         .on_raised = [](int level) { keys::tank_Lv.set(level); },
         .bought_flag = keys::isBuyed_tank,
         .not_bought = "화살탱크를 상점에서\n\n구매하셔야 합니다."},
        {.title = "화살곱터",
         .icon = "support/copter?blade=68",
         .help = "▶ 화살곱터 공격력 증가.\n\n▶ 적용모드: 일반/노가다모드",
         .level_key = keys::tab2_intNowLv(2),
         .cap = 1001,
         .price = pet_price,
         .effect = [](Level level) { return fmt::format("공격력 +{}", 1000 * level); },
         .on_raised = [](int level) { keys::fly_Lv.set(level); },
         .bought_flag = keys::isBuyed_fly,
         .not_bought = "화살곱터를 상점에서\n\n구매하셔야 합니다."},
        {.title = "벨코르여친1",
         .icon = "support/girl",
         .help = "▶ 초당골드 획득 버프효과 상승\n\n▶ 적용모드: 일반/노가다모드\n▶ 천사 구매시 효과2배 상승",
         .level_key = keys::tab2_intNowLv(3),
         .cap = 2000,
         .price =
             [](int) {
                 // The same price at every level, so the level is ignored.
                 return Price{Currency::diamonds, 1000, "1000"};
             },
         .effect =
             [](Level level) {
                 // The text counts in units of 만, ten thousand, hence the division: 250,000 gold
                 // reads as 25만.
                 return fmt::format("초당골드({}만)",
                                    base::with_commas(stats::girl1_gold(static_cast<int>(level)) / 10000));
             },
         .next_at_cap = "MAX",
         .bought_flag = keys::isBuyed_girl(1),
         .not_bought = "벨코르여친1을 상점에서\n\n구매하셔야 합니다."},
        {.title = "벨코르여친2",
         .icon = "support/girl?hair=#5a4a9e&dress=#4fc3e8",
         .help = "▶ 벨코르 공격력 버프효과 상승\n\n▶ 적용모드: 일반/노가다모드\n▶ 천사 구매시 효과2배 상승",
         .level_key = keys::tab2_intNowLv(4),
         .cap = 100,
         .price = [](int level) { return in_diamonds(std::int64_t{5000} * level); },
         .effect = [](Level level) { return fmt::format("공격력 x{}배", 20 * level + 80); },
         .next_at_cap = "MAX",
         .bought_flag = keys::isBuyed_girl(2),
         .not_bought = "벨코르여친2를 상점에서\n\n구매하셔야 합니다."},
        {.title = "천사 회복주기",
         .icon = "emoji/baby-angel",
         .help = "▶ 체력회복 쿨타임 감소\n\n▶ 적용모드: 일반/전투모드(PVP/보스전/던전)\n\n▶ 구매시 벨코르여친1,2 "
                 "효과2배 상승",
         .level_key = keys::tab2_intNowLv(5),
         .cap = 5,
         .price =
             [](int level) {
                 // Four prices for the steps from levels 1 to 4. At the cap of 5 the index would
                 // be 4 and at() would throw, so the price must not be asked for there.
                 return in_diamonds(std::array{30000, 50000, 70000, 100000}.at(level - 1));
             },
         .effect = [](Level level) { return fmt::format("{}초", 6 - level); },
         .effect_stops_at_cap = true,
         .next_at_cap = "MAX",
         .on_raised = [](int level) { keys::engel_cooltime.set(level); },
         .bought_flag = keys::isBuyed_engel,
         .not_bought = no_angel},
        {.title = "천사 회복량",
         .icon = "emoji/sparkling-heart",
         .help =
             "▶ 체력회복 수치상승\n\n▶ 적용모드: 일반/전투모드(PVP/보스전/던전)\n\n▶ 구매시 벨코르여친1,2 효과2배 상승",
         .level_key = keys::tab2_intNowLv(6),
         .cap = 41,
         .price = [](int) { return in_diamonds(30000); },
         .effect = [](Level level) { return fmt::format("{}%", level + 9); },
         .effect_stops_at_cap = true,
         .next_at_cap = "MAX",
         .on_raised = [](int level) { keys::engel_power.set(level); },
         .bought_flag = keys::isBuyed_engel,
         .not_bought = no_angel},
    };
    return units;
}

// Lifts a stored 0 or a negative number to 1, which the price functions count on; a level above
// the cap is passed through unchanged.
int Upgrade::level() const {
    return std::max(1, level_key.get());
}

bool Upgrade::affordable() const {
    // Ownership and cap come first, so that the price is never worked out for a level that has no
    // next step.
    if (!owned() || level() >= cap) return false;
    const Price next = price(level());
    return balance(next.currency) >= next.amount;
}

void create_missing_levels() {
    for (const auto upgrades : {growth_items(), support_units()}) {
        // level() already lifts low values to 1, so writing it back mends those and leaves the
        // others as they were.
        for (const Upgrade& upgrade : upgrades) upgrade.level_key.set(upgrade.level());
    }
    // The announced item has no entry in the tables, so the loop above does not reach its key.
    if (const auto announced = keys::intNowLv(announced_item); announced.get() < 1) announced.set(1);
}

// `level` may lie above the cap. The angel's recovery interval at a restored level 6 would read 0
// seconds if the formula went on, so it is held at the cap's 1 second; the arrow passive has no
// such stop and goes on counting.
RowTexts row_texts(const Upgrade& upgrade, int level) {
    const bool at_cap = level >= upgrade.cap;
    return {.level = fmt::format("(현재 레벨 : {})", level),
            .now_effect = "현재: " + upgrade.effect(at_cap && upgrade.effect_stops_at_cap ? upgrade.cap : level),
            .next_effect = at_cap ? std::string(upgrade.next_at_cap) : "다음: " + upgrade.effect(level + 1),
            .price = at_cap ? "MAX" : upgrade.price(level).text};
}

// Payment is the last step that can fail, so each refusal leaves the level untouched. The level is
// read once, so the price paid and the level stored belong to the same step.
Purchase buy_level(const Upgrade& upgrade) {
    const int level = upgrade.level();
    if (!upgrade.owned()) return Purchase::not_owned;
    if (level >= upgrade.cap) return Purchase::at_cap;
    if (!pay(upgrade.price(level))) return Purchase::too_dear;
    upgrade.level_key.set(level + 1);
    // Runs after the level is stored, because some follow-ups work from the stored levels instead
    // of the argument.
    if (upgrade.on_raised) upgrade.on_raised(level + 1);
    return Purchase::done;
}

}  // namespace growth
