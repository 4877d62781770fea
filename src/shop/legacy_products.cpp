// The older purchaser's table: partly the main one's rows, partly the same ids with less in them.

#include "player/relics.h"
#include "shop/keys.h"
#include "shop/products.h"

namespace shop {
namespace {

using namespace goods;
using namespace keys;

// The main table's product with other goods, and another price unless that is 0.
Product changed(std::string_view id, Goods goods, int price = 0) {
    // The goods replace the main row's list and are not merged with it, so whatever a package
    // should still contain has to be named again. Title and id stay those of the main table. As 0
    // stands for the main price, a row made here cannot set a price of 0.
    const Product& main = product(id);
    return {main.id, main.title, price != 0 ? price : main.price, std::move(goods)};
}

Relics ss_relics(int each) {
    // The SS grade is marked full as soon as each of its kinds has 50. With 3 of each, a kind at
    // 47 reaches that, but one at 46 ends at 49 and holds the mark back.
    return {player::relic::SS, each, /*full_at=*/50};
}

Products make_table() {
    // Several packages share these two amounts, so a change here alters all of them.
    const Gold some_gold{2 * eok};
    const Diamonds some_diamonds{3'000};
    Products table = {
        changed("diamond_1000", {Diamonds{500}}),
        changed("diamond_2300", {Diamonds{3'000}}),
        changed("diamond_5000", {Diamonds{10'000}}),
        changed("diamond_10000", {Diamonds{30'000}}),
        changed("diamond_20000", {Diamonds{100'000}}),
        changed("diamond_50000", {Diamonds{220'000}}),
        changed("diamond_100000", {Diamonds{350'000}}),
        changed("diamond_250000", {Diamonds{500'000}}),
        changed("package_119000", {SetIfAbsent{isBuyed_tank}, SetIfAbsent{isBuyed_fly}, some_gold, Diamonds{30'000}}),
        changed("package_girl", {Set{isBuyed_girl(1)}, Set{isBuyed_girl(2)}, some_gold, Diamonds{30'000}}, 54'800),
        changed("package_pvp1", {SetIfAbsent{isBuyed_pvp(1)}, some_gold, some_diamonds}),
        changed("package_pvp2", {SetIfAbsent{isBuyed_pvp(2)}, Gold{20 * eok}, Diamonds{10'000}, Add{pvp_key, eok}}),
        changed("package_art_ss", {ss_relics(1)}),
        changed("package_cs_event1_2", {Gold{300 * eok}, Diamonds{10'000}, ss_relics(3)}),
        changed("package_cs_event2", {Gold{3'000 * eok}, Diamonds{500'000}, ss_relics(20)}, 218'900),
        {"package_autoclick", "자동 연사 패키지", 10'890, {SetIfAbsent{isBuyed_autoAllow}, some_gold, some_diamonds}},
        {"package_speedenhence", "강화 확률 패키지", 27'390, {Set{isBuyed_spdEnhence}, some_gold, some_diamonds}},
        {"package_noads1", "배너 제거 패키지", 7'590, {SetIfAbsent{isBuyed_noads(1)}, some_gold, some_diamonds}},
        {"package_noads2", "영상 스킵 패키지", 20'790, {SetIfAbsent{isBuyed_noads(2)}, some_gold, some_diamonds}},
    };
    for (const char* id : {"key_650",         "key_4200",        "portion_1",     "portion_2",     "portion_3",
                           "assistant_tank",  "assistant_fly",   "girl1",         "girl2",         "package_starter",
                           "package_engence", "package_special", "package_vip",   "package_gold1", "package_gold2",
                           "enhence_dia_1",   "enhence_dia_2",   "enhence_dia_3", "rev_dia_1",     "rev_dia_2",
                           "rev_dia_3",       "package_art_c",   "package_art_b", "package_art_a", "package_art_s"}) {
        // These rows are copied whole from the main table, so an edit there shows up here too.
        // None of these ids has a row above; one that had would be in the table twice.
        table.push_back(product(id));
    }
    return table;
}

}  // namespace

const Products& legacy_products() {
    // Built at the first call and then kept, so the main table is not asked for its products
    // before someone needs this one.
    static const Products table = make_table();
    return table;
}

}  // namespace shop
