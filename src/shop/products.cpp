/*
 * Builds the tables of what the store sells and finds products in them by id. Each family function
 * returns rows of id, title, price and goods, written out or computed in a loop, and main_products
 * joins the families at its first call and keeps the result. A Purchaser lists the priced rows at
 * the store, then finds the row again when a purchase is reported and grants its goods. Lookup
 * takes the first match, so an id must be unique within its table.
 */
#include "shop/products.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "menu/package_goods.h"
#include "player/dragons.h"
#include "player/equipment.h"
#include "player/relics.h"
#include "shop/keys.h"

namespace shop {
namespace {

using namespace goods;
using namespace keys;
using namespace player::relic;

// clang-format off
Products currencies() {
    // Rows are found by id, so their order only decides the order of the catalogue handed to the
    // store. The ruby_10000 row also adds 2 mile_ticket, the currency that trades::mileage spends:
    // three purchases give 6, enough for the trade that costs 5.
    return {
        {"diamond_1000", "보석 한 줌", 1'100, {Diamonds{5'000}}},
        {"diamond_2300", "보석 주머니", 5'390, {Diamonds{30'000}}},
        {"diamond_5000", "보석 자루", 10'890, {Diamonds{100'000}}},
        {"diamond_10000", "보석 상자", 21'890, {Diamonds{1'000'000}}},
        {"diamond_20000", "보석 수레", 54'890, {Diamonds{3'000'000}}},
        {"diamond_50000", "보석 금고", 108'900, {Diamonds{10'000'000}}},
        {"diamond_100000", "보석 창고", 163'900, {Diamonds{20'000'000}}},
        {"diamond_250000", "보석 광산", 218'900, {Diamonds{40'000'000}}},
        {"ruby_100", "루비 한 줌", 1'100, {Rubies{100}}},
        {"ruby_500", "루비 주머니", 5'500, {Rubies{500}}},
        {"ruby_1000", "루비 자루", 11'000, {Rubies{1'000}}},
        {"ruby_5000", "루비 상자", 55'000, {Rubies{5'000}}},
        {"ruby_10000", "루비 금고", 110'000, {Rubies{11'000}, Add{mile_ticket, 2}}},
        {"portion_1", "물약 꾸러미", 1'100, {Potions{1, 50}}},
        {"portion_2", "묘약 꾸러미", 1'100, {Potions{2, 50}}},
        {"portion_3", "신비의 꾸러미", 1'650, {Potions{3, 50}}},
        {"key_650", "열쇠 자루", 1'100, {Add{pvp_key, 650}}},
        {"key_4200", "열쇠 상자", 5'390, {Add{pvp_key, 4'200}}},
        {"enhence_dia_1", "1급 강화석 묶음", 5'390, {Add{enhence_dia_cnt(1), 15}}},
        {"enhence_dia_2", "2급 강화석 묶음", 10'890, {Add{enhence_dia_cnt(2), 15}}},
        {"enhence_dia_3", "3급 강화석 묶음", 16'390, {Add{enhence_dia_cnt(3), 15}}},
        {"rev_dia_1", "1급 진화석 묶음", 7'590, {Add{rev_dia_cnt(1), 15}}},
        {"rev_dia_2", "2급 진화석 묶음", 15'290, {Add{rev_dia_cnt(2), 15}}},
        {"rev_dia_3", "3급 진화석 묶음", 21'890, {Add{rev_dia_cnt(3), 15}}},
    };
}

Products bundles() {
    // Gold amounts are 64-bit: 200 * gyeong is 2 * 10^18, while the type ends near 9.2 * 10^18, so
    // 1'000 * gyeong would overflow. The package_vip row keeps its id known, but its price of 0
    // leaves it out of the store's catalogue and makes inapp_getItem return before granting.
    return {
        {"assistant_tank", "화살탱크", 20'900, {Set{isBuyed_tank}}},
        {"assistant_fly", "화살곱터", 43'890, {Set{isBuyed_fly}}},
        {"girl1", "벨코르여친1", 46'200, {Set{isBuyed_girl(1)}}},
        {"girl2", "벨코르여친2", 46'200, {Set{isBuyed_girl(2)}}},
        {"package_119000", "보조 벨코르 패키지", 42'790,
         {SetIfAbsent{isBuyed_tank}, SetIfAbsent{isBuyed_fly}, Gold{200 * gyeong}, Diamonds{3'000'000}}},
        {"package_starter", "스타터 패키지", 6'490, {Gold{2 * eok}, Diamonds{3'000}}},
        {"package_engence", "강화 패키지", 34'100,
         {Gold{10 * eok}, Diamonds{20'000}, Add{enhence_dia_cnt(3), 20}, Add{rev_dia_cnt(3), 20}}},
        {"package_special", "스페셜 패키지", 75'900,
         {Add{pvp_key, 10'000}, Gold{77 * eok}, Diamonds{50'000}, Add{enhence_dia_cnt(3), 5}, Add{rev_dia_cnt(3), 5}}},
        {"package_girl", "벨코르 여친 패키지", 60'280,
         {Set{isBuyed_girl(1)}, Set{isBuyed_girl(2)}, Gold{200 * gyeong}, Diamonds{3'000'000}}},
        {"package_fever_inf", "무한 피버", 60'280, {Gold{200 * gyeong}, Diamonds{5'000'000}, Set{isBuyed_noads(3)}}},
        {"package_vip", "VIP 패키지", 0, {}},
        {"package_gold1", "골드 패키지 1", 27'500, {Set{isBuyed_pack_gold1}, Gold{jo}, Diamonds{3'000}}},
        {"package_gold2", "골드 패키지 2", 49'500, {Set{isBuyed_pack_gold2}, Gold{jo}, Diamonds{3'000}}},
        {"package_quorvel_incre", "승급권", 33'000, {Add{quorvel_incre_ticket}}},
        {"enhence_plus", "모든 장비 +1 강화", 20'790, {EquipmentLevel{}}},
        {"quorvel_enhence_plus", "벨코르 패시브 +1 강화", 10'890, {Add{intNowLv(1)}, Add{quorvelPassive_Lv}}},
        {"package_chowor6_ticket", "반지 초월/각성권", 110'000, {Add{chowor_num6_ticket, 5'000}}},
    };
}

Products relic_packages() {
    // In the two event rows the Add on is_event_pack stands outside the OnePlusOne list, so the
    // purchase count is kept apart from the goods that the offer covers.
    return {
        {"package_art_c", "C 아티팩트 패키지", 10'890, {Relics{C, 1}}},
        {"package_art_b", "B 아티팩트 패키지", 21'890, {Relics{B, 1}}},
        {"package_art_a", "A 아티팩트 패키지", 27'390, {Relics{A, 1}}},
        {"package_art_s", "S 아티팩트 패키지", 32'890, {Relics{S, 1}}},
        {"package_art_ss", "SS 아티팩트 패키지", 38'390, {Relics{SS, 1}}},
        {"package_art_u", "U 아티팩트 패키지", 45'100, {Relics{U, 1}}},
        {"package_cs_event1_2", "보물 패키지", 31'900,
         {OnePlusOne{{Gold{300 * eok}, Diamonds{10'000}, Relics{SS, 3}}}, Add{is_event_pack(1)}}},
        {"package_cs_event2", "왕의 보물 패키지", 217'800,
         {OnePlusOne{{Diamonds{500'000}, Gold{3'000 * eok}, Relics{SS, 20}}}, Add{is_event_pack(2)}}},
    };
}

Products dungeon_goods() {
    // Builds the goods of a dungeon's full package, used for dungeons 1 and 2. Dungeon 3 does not
    // go through it: its package sets the single key dungeon3_package beside the tickets.
    const auto set = [](int dungeon) -> Goods {
        return {Add{dungeon_ticket(dungeon), 500}, Set{dungeon_skill_auto(dungeon)}, Set{dungeon_skill_time(dungeon)},
                Set{dungeon_skill_stone(dungeon)}};
    };
    return {
        {"top_init1", "탑 보상 초기화 1", 9'790, {TowerReset{1}}},
        {"top_init2", "탑 보상 초기화 2", 88'000, {TowerReset{2}}},
        {"top_init3", "탑 보상 초기화 3", 88'000, {TowerReset{3}}},
        {"top_init4", "탑 보상 초기화 4", 88'000, {TowerReset{4}}},
        {"dun1_ticket1", "불의 입장권 묶음", 11'000, {Add{dungeon_ticket(1), 100}}},
        {"dun1_ticket2", "불의 입장권 다발", 55'000, {Add{dungeon_ticket(1), 600}}},
        {"dun1_ticket3", "불의 입장권 상자", 110'000, {Add{dungeon_ticket(1), 1'500}}},
        {"dun1_ticket_set", "불의 던전 패키지", 220'000, set(1)},
        {"dun2_ticket1", "땅의 입장권 묶음", 11'000, {Add{dungeon_ticket(2), 100}}},
        {"dun2_ticket2", "땅의 입장권 다발", 55'000, {Add{dungeon_ticket(2), 600}}},
        {"dun2_ticket3", "땅의 입장권 상자", 110'000, {Add{dungeon_ticket(2), 1'500}}},
        {"dun2_ticket_set", "땅의 던전 패키지", 110'000, set(2)},
        {"dun3_ticket1", "물의 입장권 묶음", 11'000, {Add{dungeon_ticket(3), 100}}},
        {"dun3_ticket2", "물의 입장권 다발", 55'000, {Add{dungeon_ticket(3), 600}}},
        {"dun3_ticket3", "물의 입장권 상자", 110'000, {Add{dungeon_ticket(3), 3'000}}},
        {"dun3_ticket_set", "물의 던전 패키지", 165'000, {Add{dungeon_ticket(3), 500}, Set{dungeon3_package}}},
        {"cho_dun1_package", "골드 던전 패키지", 22'000, {Set{cho_dun_package(1)}}},
    };
}

Products event_bundles() {
    return {
        {"package_event_08m01d1", "행운 패키지", 5'500,
         {Diamonds{2'500'000}, Add{lotto_cnt, 10}, Add{event2_ticket_cnt, 10}, Add{package_200801_cnt(1)}}},
        {"package_event_08m01d2", "도약 패키지", 33'000,
         {Diamonds{5'000'000}, Add{lotto_cnt, 20}, Add{event2_ticket_cnt, 20}, JobSteps{2}, DragonLevels{2},
          Add{dungeon3_gquorvel_ticket, 300}, Add{package_200801_cnt(2)}}},
        {"package_event_08m01d3", "모험 패키지", 55'000,
         {Diamonds{5'000'000}, Add{dungeon_stone(1), 500'000}, Add{dungeon_stone(2), 500'000}, JobSteps{4},
          DragonLevels{4}, Relics{L, 50}, Add{package_200801_cnt(3)}}},
        {"package_event_08m01d4", "영웅 패키지", 110'000,
         {Diamonds{30'000'000}, Add{dungeon_stone(1), 800'000}, Add{dungeon_stone(2), 800'000},
          Add{dungeon_piece(1), 250'000}, Add{dungeon_piece(2), 250'000}, Add{dungeon3_gquorvel_ticket, 300},
          Add{chowor_num6_ticket, 1'000}, JobSteps{7}, DragonLevels{7}, Relics{L, 100}, Add{package_200801_cnt(4)}}},
        {"package_event_08m01d5", "전설 패키지", 220'000,
         {Diamonds{50'000'000}, Add{dungeon_stone(1), 2'500'000}, Add{dungeon_stone(2), 2'500'000},
          Add{dungeon_piece(1), 800'000}, Add{dungeon_piece(2), 800'000}, Add{dungeon3_gquorvel_ticket, 2'000},
          Add{chowor_num6_ticket, 5'000}, JobSteps{18}, DragonLevels{18}, Relics{L, 250}, Add{package_200801_cnt(5)}}},
    };
}
// clang-format on

Products arena_packages() {
    Products table = {
        {"package_pvp1",
         "PVP 패키지 1",
         16'390,
         {Set{pvp_point_chck, 1}, SetIfAbsent{isBuyed_pvp(1)}, Gold{2 * eok}, Diamonds{3'000}}},
        {"package_pvp2",
         "PVP 패키지 2",
         38'390,
         {Set{pvp_point_chck, 2}, Set{pvp_rwd_step, 2}, SetIfAbsent{isBuyed_pvp(2)}, Gold{20 * eok}, Diamonds{10'000},
          Add{pvp_key, eok}}},
    };
    struct Step {
        const char* id;
        int price;
        std::int64_t gold;
        int diamonds;
        int arena_keys;
    };
    // The position gives the step: the loop below starts at 2, so package_2pvp1 is step 2,
    // package_2pvp2 is step 3 and package_8pvp is step 10. The digits in the ids do not tell the
    // step, and a row put in the middle would shift all the later ones. Arena keys are an int,
    // which 5 * eok, or 500'000'000, still fits.
    constexpr Step steps[] = {
        {"package_2pvp1", 35'200, 20 * eok, 10'000, 0},
        {"package_2pvp2", 52'800, 20 * eok, 10'000, 2 * eok},
        {"package_3pvp1", 66'000, 20 * eok, 10'000, 2 * eok},
        {"package_3pvp2", 99'000, 20 * eok, 10'000, 5 * eok},
        {"package_4pvp", 66'000, jo, 100'000, 0},
        {"package_5pvp", 66'000, 2 * jo, 100'000, 0},
        {"package_6pvp", 66'000, 2 * jo, 100'000, 0},
        {"package_7pvp", 77'000, 2 * jo, 100'000, 0},
        {"package_8pvp", 88'000, 2 * jo, 100'000, 0},
    };
    for (int step = 2; const Step& row : steps) {
        table.push_back({row.id, fmt::format("PVP 점수 패키지 {}단계", step), row.price,
                         arena_point_step(step, row.gold, row.diamonds, row.arena_keys)});
        ++step;
    }
    return table;
}

Products dragon_steps() {
    // The first dragon is written out because its row differs: it alone passes full_at and adds
    // gold, and its id has no number.
    Products table = {{"new_pet_dragon",
                       "기본 드래곤 +1단계",
                       33'000,
                       {DragonStep{1, /*full_at=*/50}, Gold{menu::dragon_goods(1, 1).gold}}}};
    for (int dragon = 2; dragon <= 6; ++dragon) {
        // Dragons count from 1 but player::dragons from 0, so dragon 2 takes its name from index
        // 1. Dragons 2 to 4 cost 33'000, and 5 and 6 cost 55'000.
        table.push_back({fmt::format("new_pet_dragon{}", dragon),
                         fmt::format("{} 드래곤 +1단계", player::dragons[dragon - 1].name),
                         dragon <= 4 ? 33'000 : 55'000,
                         {DragonStep{dragon}}});
    }
    return table;
}

// A level pack sets its step outright, so only the next one may be offered.
Products job_packs() {
    Products table;
    for (int level = 1; level <= 20; ++level) {
        // Called while the table is built, which main_products does once, so the amounts stay
        // fixed for the rest of the run.
        const menu::Goods pay = menu::job_step_goods(level);
        Goods goods = {Gold{pay.gold}, Diamonds{pay.diamonds}, Set{quorvel_step, level}};
        if (pay.pvp_keys > 0) goods.push_back(Add{pvp_key, pay.pvp_keys});
        table.push_back(
            {fmt::format("new_package_quorvel_lv{}", level), fmt::format("전직 {}단계 패키지", level), 33'000, goods});
    }
    // From step 21 on, one product serves twenty steps and raises the step by 1 instead of setting
    // it. The bands start at 21, 41, 61 and 81, and first + 19 caps them at 40, 60, 80 and 100.
    // The pay is that of the band's first step for the whole band, and it comes in gold bars
    // rather than gold.
    for (int first = 21; first <= 81; first += 20) {
        const menu::Goods pay = menu::job_step_goods(first);
        table.push_back({fmt::format("package_quorvel_lv{}", first),
                         fmt::format("전직 +1단계 ({}~{}단계)", first, first + 19),
                         first <= 41 ? 110'000 : 132'000,
                         {Bars{pay.gold_bars}, Diamonds{pay.diamonds}, AddUpTo{quorvel_step, 1, first + 19}}});
    }
    return table;
}

Products enhancement_passes() {
    namespace piece = player::piece;
    namespace chowor = player::transcendence;
    // Pairs each piece's number among the worn equipment with its number in the transcendence
    // keys, so neither numbering has to match the other. The order here is the last number of the
    // id: 1 is the helmet and 4 the arrow, so reordering would change what an id sells.
    constexpr std::array<std::pair<int, int>, 4> items = {{{piece::helmet, chowor::helmet},
                                                           {piece::armour, chowor::armour},
                                                           {piece::bow, chowor::bow},
                                                           {piece::arrow, chowor::arrow}}};
    constexpr std::array prices = {55'000, 77'000, 165'000, 220'000};
    constexpr std::array diamonds = {200'000, 2'000'000, 10'000'000, 20'000'000};
    Products table;
    for (int step = 1; step <= 4; ++step) {
        for (int item = 1; item <= 4; ++item) {
            const auto [worn, transcended] = items[item - 1];
            // Step 1 lifts the worn piece, and the later steps lift its transcendence count
            // instead: 200 * (step - 1) gives 200, 400 and 600 for steps 2, 3 and 4.
            const Good lift =
                step == 1 ? Good(TopEquipment{worn}) : Good(AtLeast{chowor_num(transcended), 200 * (step - 1)});
            table.push_back({fmt::format("item_en_pass_{}_{}", step, item),
                             fmt::format("{} 강화 패스 {}단계", player::piece_name(worn), step),
                             prices[step - 1],
                             {lift, Diamonds{diamonds[step - 1]}}});
        }
    }
    return table;
}

Products ring_guarantees() {
    Products table;
    // The price list sets the number of steps, here 7, so a further price would make another
    // product. The step is set outright, as in the level packs, and the seventh pays twice the
    // diamonds of the others.
    for (int step = 1; const int price : {110'000, 165'000, 220'000, 220'000, 220'000, 220'000, 220'000}) {
        table.push_back({fmt::format("chowor6_ticket{}", step),
                         fmt::format("반지 초월 보장권 {}단계", step),
                         price,
                         {Set{chowor6_iap_step, step}, Diamonds{step < 7 ? 50'000'000 : 100'000'000}}});
        ++step;
    }
    return table;
}

Products road_packages() {
    Products table;
    // The eight prices make levels 1 to 8, and each purchase writes its level to the one shared
    // key cho_dun_package(4).
    for (int level = 1; const int price : {33'000, 55'000, 55'000, 110'000, 110'000, 110'000, 220'000, 220'000}) {
        table.push_back({fmt::format("package_cho_dun4_{}", level),
                         fmt::format("초보자의 길 패키지 {}단계", level),
                         price,
                         {Set{cho_dun_package(4), level}}});
        ++level;
    }
    return table;
}

}  // namespace

const Products& main_products() {
    // The static is filled once and not changed afterwards, so the reference that a Purchaser
    // keeps and the pointers from find_product stay valid while the program runs.
    static const Products table = [] {
        Products all;
        // The braces need functions of one and the same type, so a new family must take no
        // arguments and return Products. A family that is not listed here cannot be found or sold
        // through this table.
        for (const auto family :
             {currencies, bundles, relic_packages, dungeon_goods, event_bundles, arena_packages, dragon_steps,
              job_packs, enhancement_passes, ring_guarantees, road_packages, package_products}) {
            std::ranges::move(family(), std::back_inserter(all));
        }
        return all;
    }();
    return table;
}

const Products& dragon_offer_products() {
    // Kept apart from the main table because mainMenu_InApp registers its own catalogue, under its
    // own name at the store.
    static const Products table = {
        {"pet_dragon", "드래곤 +1단계", 121'000, {DragonStep{1}, Gold{menu::dragon_goods(1, 1).gold}}}};
    return table;
}

const Product* find_product(const Products& table, std::string_view id) {
    // A scan from the front that gives null for an unknown id. The pointer leads into the table
    // itself, so a table must not grow while one is held.
    const auto found = std::ranges::find(table, id, &Product::id);
    return found == table.end() ? nullptr : &*found;
}

const Product& product(std::string_view id, const Products& table) {
    // For ids fixed in the code, where a missing row is a mistake. Callers with an id that may be
    // unknown use find_product and test for null.
    if (const Product* found = find_product(table, id)) return *found;
    throw std::logic_error(fmt::format("there is no product \"{}\"", id));
}

Goods angel() {
    // Also sold for rubies in trades::assistants, which uses isBuyed_engel as its once-only mark.
    // The inner pair depends on engel_cooltime being absent, and one of the pair writes that same
    // key.
    return {Set{isBuyed_engel}, IfAbsent{engel_cooltime, {Set{engel_cooltime}, Set{engel_power}}}};
}

Goods arena_point_step(int step, std::int64_t gold, int diamonds, int arena_keys) {
    constexpr int last_flagged_step = 7;
    // The two score keys run one behind the step: step 3 writes 3 to pvp_point_chck and 2 to both
    // nowPvpScore and seltedPvpScore.
    Goods goods = {Set{pvp_point_chck, step}, Set{nowPvpScore, step - 1}, Set{seltedPvpScore, step - 1}, Gold{gold},
                   Diamonds{diamonds}};
    // Steps 8 to 10 have no ownership key of their own and can be told only by pvp_point_chck.
    if (step <= last_flagged_step) goods.push_back(SetIfAbsent{arena_package(step)});
    if (arena_keys > 0) goods.push_back(Add{pvp_key, arena_keys});
    return goods;
}

}  // namespace shop
