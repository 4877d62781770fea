/*
 * Checks what each product writes into the save. The first test compares the whole save with a
 * table of expected keys, so an unexpected extra key fails it as surely as a missing one. The
 * others grant goods directly, without a store or a screen, to cover full ranges, earlier progress
 * and purchase limits. Tests that go through several rows empty the save or set the key they
 * depend on first, since all rows share one store.
 */
#include <map>

#include "base/text.h"
#include "engine/save_store.h"
#include "player/relics.h"
#include "shop/limits.h"
#include "shop/products.h"
#include "shop_test.h"

namespace {

using Save = std::map<std::string, std::string>;

struct Case {
    std::string purchaser;
    std::string id;
    int price;
    // Entries of the form name=value, separated by spaces. A name may end in a range that replaces
    // its #: "pet#/1-3=5" stands for pet1=5, pet2=5 and pet3=5.
    std::string keys;
};
const Case cases[] = {
#include "grant_cases.inc"
};

Save expected_save(const Case& row) {
    Save save;
    // A price of 0 means that the key must be absent, not that it holds 0.
    if (row.price > 0) save["isInapp"] = std::to_string(row.price);
    if (row.purchaser != "dragon offer") save["mission_cnt_now5"] = "1";
    for (const std::string& entry : base::split(row.keys, " ")) {
        // Splitting an empty list or a double space gives empty entries, which have no name or
        // value to read.
        if (entry.empty()) continue;
        const auto name_and_value = base::split(entry, "=");
        const auto name_and_range = base::split(name_and_value[0], "/");
        // Without a range the loop runs once, with 0. A name that has no # is then stored
        // unchanged.
        const auto range = base::split(name_and_range.size() > 1 ? name_and_range[1] : "0-0", "-");
        for (int i = std::stoi(range[0]); i <= std::stoi(range[1]); ++i) {
            save[base::replace_all(name_and_range[0], "#", std::to_string(i))] = name_and_value[1];
        }
    }
    return save;
}

// Turns every held type into text, so that the save can be compared with the table. The result is
// a copy, which lets callers erase keys while they walk over it.
Save whole_save() {
    Save save;
    for (const auto& [name, value] : engine::SaveStore::current().values()) {
        save[name] = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    }
    return save;
}

using Purchases = ShopTest;

TEST_F(Purchases, EveryProductGrantsItsGoodsAndNothingElse) {
    game->start();
    game->wait(1);
    for (const Case& row : cases) {
        // Also removes what the start of the game, or the row before, has written.
        for (const auto& [name, value] : whole_save()) engine::SaveStore::current().erase(name);
        report(row.id, row.purchaser);
        EXPECT_EQ(whole_save(), expected_save(row)) << row.purchaser << " " << row.id;
    }
    // Fails when a product is added to either table without a row here.
    EXPECT_EQ(std::size(cases), shop::main_products().size() + shop::legacy_products().size() + 1);
}

using Goods = RuleTest;

// Grants at once and drops the result. No limit is checked and no payment recorded, so this shows
// only what the goods do.
void buy(const char* id, const shop::Products& table = shop::main_products()) {
    static_cast<void>(shop::grant(shop::product(id, table).goods));
}

TEST_F(Goods, NothingWrapsAtTheTopOfItsRange) {
    constexpr int top = std::numeric_limits<int>::max();
    // Below the 64-bit top of about 9.22e18, but near enough that gold has to spill into a bar
    // instead of wrapping.
    wallet::set_money(8'000'000'000'000'000'000);
    keys::diamond.set(top - 1);
    keys::pvp_key.set(top - 1);
    buy("package_main_10_1");
    EXPECT_EQ(wallet::diamonds(), top - 1);
    buy("package_girl");
    buy("key_650");
    EXPECT_EQ(wallet::money(), 7'000'000'000'000'000'000);
    EXPECT_EQ(wallet::bars(), 1);
    // Both counts began one below the top, so larger grants must stop there and not turn negative.
    EXPECT_EQ(wallet::diamonds(), top);
    EXPECT_EQ(keys::pvp_key.get(), top);
}

TEST_F(Goods, GrantsOnTopOfEarlierProgress) {
    struct Row {
        const char* id;
        engine::Key<int> before;
        int was;
        engine::Key<int> after;
        int is;
    };
    using namespace keys;
    using namespace player::relic;
    // Sets one key, buys, and reads a key that may be another. A dragon already at 10 stays at 10,
    // and 100 relics come in its place. A step of 40 is not moved by package_quorvel_lv21, so a
    // purchase does not set back what was reached before.
    const Row rows[] = {
        {"new_pet_dragon", pet1_cnt(1), 10, pet1_cnt(1), 10},
        {"new_pet_dragon", pet1_cnt(1), 10, artifact_cnt(SS, 8), 100},
        {"new_pet_dragon", pet1_cnt(1), 8, artifact_isMax(SS), 1},
        {"new_pet_dragon4", pet1_cnt(4), 10, artifact_cnt(SS, 0), 3'000},
        {"new_pet_dragon5", pet1_cnt(5), 19, artifact_cnt(SSS, 0), 5'000},
        {"new_pet_dragon6", pet1_cnt(6), 19, artifact_cnt(L, 5), 100},
        {"package_main_3_3", pet1_cnt(8), 140, pet1_cnt(7), 30},
        {"package_main_2_2", pet1_cnt(4), 5, pet1_cnt(1), 6},
        {"package_main_3_3", quorvel_step, 139, quorvel_incre_ticket, 17},
        {"package_quorvel_lv21", quorvel_step, 40, quorvel_step, 40},
        {"package_main_3_6", chowor6_iap_step, 7, chowor6_iap_step, 7},
        {"item_en_pass_2_1", chowor_num(2), 350, chowor_num(2), 350},
        {"item_en_pass_1_1", pvp_intNowLv(3), 7, pvp_intNowLv(3), 7},
        {"enhence_plus", pvp_intNowLv(2), 25, pvp_intNowLv(2), 25},
        {"package_cs_event2", isEvent_1p1, 1, artifact_cnt(SS, 0), 40},
        {"package_cs_event2", isEvent_1p1, 1, is_event_pack(2), 1},
        {"package_main_5_1", isBuyed_autoAllow, 1, autoAllow_step, 0},
        {"package_main_4_3", engel_cooltime, 4, engel_cooltime, 4},
    };
    for (const Row& row : rows) {
        for (const auto& [name, value] : whole_save()) store.erase(name);
        row.before.set(row.was);
        buy(row.id);
        EXPECT_EQ(row.after.get(), row.is) << row.id << " " << row.after.name();
    }
}

// Starts at 49 sets, so one more reaches fifty. The legacy table comes last because its mark would
// stay and hide whether the first two purchases had set one.
TEST_F(Goods, OnlySomeGrantsMarkSSFullAtFifty) {
    player::add_relic_set(player::relic::SS, 49);
    buy("package_art_ss");
    buy("pet_dragon", shop::dragon_offer_products());
    EXPECT_FALSE(keys::artifact_isMax(player::relic::SS).exists());
    buy("package_art_ss", shop::legacy_products());
    EXPECT_EQ(keys::artifact_isMax(player::relic::SS).get(), 1);
}

TEST_F(Goods, LimitsRefuseFromTheirBound) {
    struct Row {
        const char* id;
        engine::Key<int> key;
        int bound;
    };
    // One below the bound is still allowed and the bound itself is not: the third dragon may be
    // bought at 9 but not at 10.
    for (const Row& row : {Row{"new_pet_dragon3", keys::pet1_cnt(3), 10}, Row{"new_pet_dragon4", keys::pet1_cnt(4), 20},
                           Row{"package_art_u", keys::artifact_cnt(player::relic::U, 8), 120},
                           Row{"cho_dun1_package", keys::cho_dun_package(1), 1},
                           Row{"package_event_08m01d3", keys::package_200801_cnt(3), 2}}) {
        row.key.set(row.bound - 1);
        EXPECT_EQ(shop::check_limit(row.id), shop::Verdict::allowed) << row.id;
        row.key.set(row.bound);
        EXPECT_NE(shop::check_limit(row.id), shop::Verdict::allowed) << row.id;
    }
    // Here a stored 0 is already refused, unlike the counted limits above.
    keys::isBuyed_girl(1).set(0);
    EXPECT_EQ(shop::check_limit("girl1"), shop::Verdict::refused);
}

}  // namespace
