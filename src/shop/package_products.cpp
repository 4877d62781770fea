// The goods of the package shop, by window tab. packages.h has its limits and texts.

#include <fmt/core.h>

#include "player/relics.h"
#include "shop/keys.h"
#include "shop/products.h"

namespace shop {
namespace {

using namespace goods;
using namespace keys;
using namespace player::relic;

// Carries no id: the id, the counter and the matching texts all follow from the package's position
// in its tab.
struct Package {
    std::string title;
    int price;
    Goods goods;
};
using Tab = std::vector<Package>;

// clang-format off
Tab daily() {
    // The position in this list is the item number, counted from 1. Inserting or reordering rows
    // would move the later packages to other store ids and other purchase counters, so new ones
    // belong at the end, with a row at the same place in package_texts.cpp.
    return {
        {"오늘의 행운", 1'100, {Add{lotto_cnt, 1}, Add{event2_ticket_cnt, 2}}},
        {"행운 꾸러미", 3'300, {Add{lotto_cnt, 5}, Add{event2_ticket_cnt, 10}}},
        {"행운 상자", 5'500, {Add{lotto_cnt, 10}, Add{event2_ticket_cnt, 20}, Diamonds{200'000}, Rubies{100}}},
        {"골드 던전", 1'100, {Add{cho_dungeon_ticket(1), 3}}},
        {"불의 던전", 1'100, {Add{dungeon_ticket(1), 10}, Add{dungeon_stone(1), 1'500}}},
        {"땅의 던전", 1'100, {Add{dungeon_ticket(2), 10}, Add{dungeon_stone(2), 1'500}}},
    };
}

Tab weekly() {
    // Most rows here add to what the player has, but the fifth overwrites: it puts the try counter
    // back to 0, whatever it had reached.
    return {
        {"주간 전직", 33'000, {JobSteps{1}, Rubies{1'000}, Diamonds{500'000}}},
        {"주간 드래곤", 33'000, {DragonLevels{1}, Rubies{1'000}, Diamonds{500'000}}},
        {"전직 + 드래곤", 55'000, {DragonLevels{2}, JobSteps{2}, Rubies{2'000}, Diamonds{1'000'000}}},
        {"아티팩트 세트", 3'300,
         {Relics{C, 2}, Relics{B, 2}, Relics{A, 2}, Relics{S, 2}, Relics{SS, 2}, Relics{SSS, 2}, Rubies{100}}},
        {"영혼석 초기화", 132'000, {Set{cho_dungeon4_try_cnt, 0}}},
        {"물의 정령", 110'000, {Add{dungeon3_gquorvel_ticket, 3'000}}},
    };
}

Tab monthly() {
    return {
        {"월간 성장", 55'000, {DragonLevels{3}, JobSteps{3}, Rubies{1'000}}},
        {"월간 고속 성장", 110'000, {DragonLevels{6}, JobSteps{6}, Rubies{2'000}}},
        {"월간 폭풍 성장", 220'000, {DragonLevels{18}, JobSteps{18}, Rubies{3'000}, Diamonds{5'000'000}}},
        {"월간 전직", 33'000, {JobSteps{2}, Diamonds{3'000'000}}},
        {"월간 드래곤", 33'000, {DragonLevels{2}, Diamonds{3'000'000}}},
        {"반지 초월", 110'000, {AddUpTo{chowor6_iap_step, 1, 7}, Add{chowor_num6_ticket, 7'000}}},
    };
}

Tab companions() {
    Tab tab = {
        {"벨코르 여친 세트", 55'000, {Set{isBuyed_girl(1)}, Set{isBuyed_girl(2)}}},
        {"보조 벨코르 세트", 44'000, {SetIfAbsent{isBuyed_tank}, SetIfAbsent{isBuyed_fly}}},
        {"천사펫", 66'000, angel()},
    };
    // The gold and diamonds common to this tab are appended after each package's own goods, so a
    // new companion package gets them without listing them. The first package goes from 2 goods to
    // 4 here, and package_products adds its counter as the fifth.
    for (Package& package : tab) package.goods.insert(package.goods.end(), {Gold{200 * gyeong}, Diamonds{5'000'000}});
    return tab;
}

Tab growth() {
    // The nine PVP score packages share their gold and diamonds and differ in the step and the
    // arena keys. The amounts correspond to the 100억 gold and 100만 diamonds promised in
    // package_texts.cpp, so a change here needs one there.
    const auto points = [](int step, int arena_keys) { return arena_point_step(step, 100 * eok, 1'000'000, arena_keys); };
    // Steps are stored stage numbers, not multipliers: money_step 1, 2, 3 and 4 belong to the
    // titles with 2, 4, 8 and 20 times the gold. In the first package the flag and step 1 sit
    // inside IfAbsent, so a player who already has that flag and stands at step 3 is not put back
    // to 1, while the gold and diamonds outside it are still given.
    return {
        {"자동 연사 1단계", 11'000,
         {IfAbsent{isBuyed_autoAllow, {Set{isBuyed_autoAllow}, Set{autoAllow_step, 1}}}, Gold{200 * eok}, Diamonds{500'000}}},
        {"자동 연사 2단계", 11'000, {Set{isBuyed_autoAllow2}, Set{autoAllow_step, 2}, Bars{2}, Diamonds{1'000'000}}},
        {"자동 연사 3단계", 22'000, {Set{isBuyed_autoAllow3}, Set{autoAllow_step, 3}, Bars{10}, Diamonds{3'000'000}}},
        {"강화 확률 증가", 33'000, {Set{isBuyed_spdEnhence}, Gold{200 * eok}, Diamonds{1'000'000}}},
        {"광고 제거", 22'000, {Set{isBuyed_noads(1)}, Set{isBuyed_noads(2)}, Gold{300 * jo}, Diamonds{1'000'000}}},
        {"PVP 자동 모드", 33'000,
         {Set{pvp_point_chck, 1}, Set{pvp_rwd_step, 2}, SetIfAbsent{isBuyed_pvp(2)}, Gold{100 * eok}, Diamonds{3'000'000},
          Add{pvp_key, 100'000}}},
        {"PVP 점수 2배", 33'000, points(2, 100'000)},
        {"PVP 점수 4배", 33'000, points(3, 100'000)},
        {"PVP 점수 6배", 66'000, points(4, 100'000)},
        {"PVP 점수 10배", 99'000, points(5, 100'000)},
        {"PVP 점수 20배", 66'000, points(6, 0)},
        {"PVP 점수 30배", 66'000, points(7, 0)},
        {"PVP 점수 40배", 66'000, points(8, 0)},
        {"PVP 점수 60배", 77'000, points(9, 0)},
        {"PVP 점수 80배", 88'000, points(10, 0)},
        {"골드 획득 2배", 55'000, {Set{money_step, 1}, Bars{5}, Diamonds{5'000'000}}},
        {"골드 획득 4배", 110'000, {Set{money_step, 2}, Bars{20}, Diamonds{10'000'000}}},
        {"골드 획득 8배", 220'000, {Set{money_step, 3}, Bars{40}, Diamonds{20'000'000}}},
        {"골드 획득 20배", 220'000, {Set{money_step, 4}, Bars{200}, Diamonds{40'000'000}}},
        {"PVP 보석 4배", 22'000, {Set{pvp_dia_step, 1}, Diamonds{500'000}, Gold{10 * gyeong}}},
        {"PVP 보석 8배", 33'000, {Set{pvp_dia_step, 2}, Diamonds{500'000}, Gold{10 * gyeong}}},
        {"PVP 보석 12배", 44'000, {Set{pvp_dia_step, 3}, Diamonds{2'000'000}, Bars{2}}},
        {"PVP 보석 16배", 44'000, {Set{pvp_dia_step, 4}, Diamonds{2'000'000}, Bars{2}}},
        {"PVP 보석 20배", 66'000, {Set{pvp_dia_step, 5}, Diamonds{3'000'000}, Bars{3}}},
        {"PVP 보석 25배", 77'000, {Set{pvp_dia_step, 6}, Diamonds{3'000'000}, Bars{3}}},
        {"PVP 보석 40배", 77'000, {Set{pvp_dia_step, 7}, Diamonds{3'000'000}, Bars{3}}},
        {"PVP 보석 60배", 55'000, {Set{pvp_dia_step, 8}, Diamonds{10'000'000}, Bars{50}}},
        {"PVP 보석 80배", 55'000, {Set{pvp_dia_step, 9}, Diamonds{10'000'000}, Bars{50}}},
        {"PVP 보석 100배", 55'000, {Set{pvp_dia_step, 10}, Diamonds{10'000'000}, Bars{50}}},
        {"PVP 보석 120배", 55'000, {Set{pvp_dia_step, 11}, Diamonds{10'000'000}, Bars{50}}},
    };
}

Tab boxes() {
    return {
        {"보물 꾸러미", 33'000, {Diamonds{10'000'000}, Rubies{5'000}, Add{lotto_cnt, 50}, Add{event2_ticket_cnt, 50}}},
        {"던전 꾸러미", 55'000,
         {Add{dungeon_ticket(1), 500}, Add{dungeon_ticket(2), 500}, Add{dungeon_stone(1), 100'000},
          Add{dungeon_stone(2), 100'000}, Add{dungeon3_gquorvel_ticket, 500}}},
    };
}

// The counter is the good: the stage mode reads it.
Tab main_mode() {
    // The goods do not stay empty: package_products appends the purchase counter, which becomes
    // the sole entry.
    return {{"몬스터 체력 감소", 33'000, {}}, {"몬스터 방어 감소", 33'000, {}}, {"제한 시간 증가", 33'000, {}}};
}

Tab event() {
    return {
        {"작은 선물", 55'000, {Add{lotto_cnt, 150}, Add{event2_ticket_cnt, 150}, Diamonds{15'000'000}, Rubies{5'000}}},
        {"커다란 선물", 99'000,
         {Add{lotto_cnt, 300}, Add{event2_ticket_cnt, 300}, Diamonds{30'000'000}, Rubies{9'000}, JobSteps{3}}},
        {"선물 다발", 220'000,
         {Diamonds{100'000'000}, Rubies{20'000}, JobSteps{16}, DragonLevels{16}, Add{dungeon3_gquorvel_ticket, 1'000}}},
    };
}

Tab year_event() {
    // These two packages get no purchase counter in package_products, which goes with their limit
    // of 0 and their blank limit texts in package_texts.cpp.
    return {
        {"혜자 패키지", 33'000, {Diamonds{50'000'000, /*all_or_nothing=*/true}, Rubies{5'000}, JobSteps{2}, DragonLevels{2}}},
        {"갓혜자 패키지", 77'000, {Diamonds{150'000'000, /*all_or_nothing=*/true}, Rubies{20'000}, JobSteps{5}, DragonLevels{5}}},
    };
}
// clang-format on

}  // namespace

std::string package_id(int tab, int item) {
    // Store ids leave out the number 8: tab 7 gives package_main_7_1, but tab 8 gives
    // package_main_9_1 and tab 9 gives package_main_10_1. Counters and texts keep the unshifted
    // number, so never derive a tab from an id without undoing the shift.
    return fmt::format("package_main_{}_{}", tab < 8 ? tab : tab + 1, item);
}

Products package_products() {
    Products table;
    // The place in this list is the tab number and has to agree with the order of the tabs in
    // package_texts.cpp.
    for (int tab = 1;
         const auto packages : {daily, weekly, monthly, companions, growth, boxes, main_mode, event, year_event}) {
        // Each function returns a fresh list that lives until the loop ends, so the goods can be
        // extended in place without touching shared data.
        for (int item = 1; Package & package : packages()) {
            // The counter must be taken before item is advanced below, so that the id and the
            // counter name the same item. For the second daily package both use tab 1, item 2.
            if (packages != year_event) package.goods.push_back(Add{package_buy_cnt(tab, item)});
            table.push_back({package_id(tab, item++), package.title, package.price, package.goods});
        }
        ++tab;
    }
    return table;
}

}  // namespace shop
