/*
 * Checks the upgrade tables, the purchase rules and the window that sells upgrades. The rule tests
 * call prices, row texts and buy_level directly, with levels and balances held in stored keys. The
 * window tests tap the same purchases and watch what follows: the gold a shot earns, the answer to
 * each refusal, and rows that change when a level is granted elsewhere. Level numbers mean the
 * level already owned, so a price is that of the step to the next one.
 */
#include "growth/upgrades/upgrades.h"

#include <functional>

#include "growth/upgrades/upgrade_rows.h"
#include "support/scene_test.h"

namespace {

using namespace growth;

// Numbers start at 1, as in the window's button names, while the list starts at 0. The range is
// not checked here, so 0 or a number past the end must not be passed.
const Upgrade& item(int number) {
    return growth_items()[number - 1];
}

const Upgrade& unit(int number) {
    return support_units()[number - 1];
}

using UpgradeRules = RuleTest;

TEST_F(UpgradeRules, GoldPricesAreSinglePrecisionToTheDigit) {
    // The expected amounts include the rounding of float arithmetic, so an exact integer formula
    // would fail. Near 2,137,549,570,048 neighbouring floats lie 131,072 apart, and that price is
    // a whole multiple of it.
    const std::tuple<int, int, std::int64_t> cases[] = {{1, 24, 1'250'000'000'000},
                                                        {1, 55, 2'500'000'000'000'000'000},
                                                        {2, 1, 1440},
                                                        {2, 20, 277'200},
                                                        {2, 23, 362'249},
                                                        {2, 39, 1'007'369},
                                                        {2, 241, 2'137'549'570'048},
                                                        {2, 301, 17'440'693'026'816},
                                                        {2, 3000, 1'732'500'015'546'368},
                                                        {2, 13999, 1'749'050'046'030'020'608},
                                                        {3, 1, 11'700},
                                                        {3, 5, 136'490},
                                                        {3, 8, 311'990},
                                                        {3, 10, 504'000},
                                                        {3, 50, 17'940'000},
                                                        {3, 99, 134'986'500},
                                                        {4, 99, 41'995'800},
                                                        {4, 100, 48'960'000},
                                                        {4, 150, 143'639'990},
                                                        {4, 219, 392'031'920},
                                                        {4, 220, 366'300'000},
                                                        {4, 240, 487'872'000},
                                                        {4, 400, 2'074'320'160},
                                                        {4, 599, 5'183'985'600}};
    for (const auto& [number, level, gold] : cases)
        EXPECT_EQ(item(number).price(level).amount, gold) << number << " at " << level;
    // Just the arrow prices are held to rise with every level. Item 4, for one, drops from
    // 392,031,920 at level 219 to 366,300,000 at level 220.
    for (int level = 2; level < 14000; ++level)
        ASSERT_GT(arrow_price(level).amount, arrow_price(level - 1).amount) << level;
}

TEST_F(UpgradeRules, RowsReadRightAtTheEdgesOfTheirRanges) {
    // Each expected string joins the price, the present effect and the next effect. For item 7 the
    // interval is 5 seconds less 0.1 for each level after the first, so level 40 gives 5 - 3.9 =
    // 1.1. For unit 3 the income is 10 plus 50 for each level after the first, so level 2000 gives
    // 10 + 50 * 1999 = 99,960.
    const std::tuple<const Upgrade&, int, const char*> cases[] = {
        {item(1), 24, "1조 2,500억|현재: 공격력 +240%|다음: 공격력 +250%"},
        {item(1), 56, "5금괴|현재: 공격력 +560%|다음: 공격력 +570%"},
        {item(1), 67, "2000금괴|현재: 공격력 +670%|다음: 공격력 +680%"},
        {item(1), 69, "MAX|현재: 공격력 +680%|다음: MAX"},
        {item(2), 14099, "금괴 1개|현재: 공격력 +84594|다음: 공격력 +84600"},
        {item(2), 16999, "금괴 30개|현재: 공격력 +101994|다음: 공격력 +102000"},
        {item(2), 17000, "금괴 40개|현재: 공격력 +102000|다음: 공격력 +102006"},
        {item(2), 19999, "금괴 100개|현재: 공격력 +119994|다음: 공격력 +120000"},
        {item(2), 20001, "MAX|현재: 공격력 +120006|다음: MAX"},
        {item(5), 50, "9,000|현재: 대기시간 51초|다음: 대기시간 50초"},
        {item(6), 19, "10,150|현재: 시전시간 33초|다음: 시전시간 34초"},
        {item(7), 1, "5,500|현재: 발사주기 5초|다음: 발사주기 4.9초"},
        {item(7), 40, "25,000|현재: 발사주기 1.1초|다음: 발사주기 1초"},
        {unit(1), 1000, "50,500|현재: 공격력 +500000|다음: 공격력 +500500"},
        {unit(2), 1001, "MAX|현재: 공격력 +1001000|다음: MAX"},
        {unit(3), 1, "1000|현재: 초당골드(10만)|다음: 초당골드(60만)"},
        {unit(3), 2000, "MAX|현재: 초당골드(99,960만)|MAX"},
        {unit(4), 99, "495,000|현재: 공격력 x2060배|다음: 공격력 x2080배"},
        {unit(5), 4, "100,000|현재: 2초|다음: 1초"},
        {unit(6), 41, "MAX|현재: 50%|MAX"}};
    for (const auto& [upgrade, level, expected] : cases) {
        const RowTexts row = row_texts(upgrade, level);
        EXPECT_EQ(row.price + "|" + row.now_effect + "|" + row.next_effect, expected);
    }
}

TEST_F(UpgradeRules, TheLastLevelOfEachCostsExactlyItsPriceAndReachesItsReaders) {
    for (const auto upgrades : {growth_items(), support_units()}) {
        for (const Upgrade& upgrade : upgrades) {
            SCOPED_TRACE(upgrade.title);
            // Starts one level below the cap, so that a single purchase reaches it.
            upgrade.level_key.set(upgrade.cap - 1);
            const Price price = upgrade.price(upgrade.cap - 1);
            // The currency's enum value is the index here, so the order must stay gold, bars,
            // diamonds. An unlisted currency makes at() throw.
            const auto earn = std::array<std::function<void(std::int64_t)>, 3>{wallet::add_money, wallet::add_bars,
                                                                               wallet::add_diamonds}
                                  .at(static_cast<int>(price.currency));
            if (upgrade.bought_flag) upgrade.bought_flag->set(1);
            earn(price.amount - 1);
            EXPECT_EQ(buy_level(upgrade), Purchase::too_dear);
            earn(1);
            EXPECT_EQ(buy_level(upgrade), Purchase::done);
            // The wallet must end empty, or leftovers would help to pay for the next upgrade in
            // the loop. It also makes the last check stronger: with no money at all the answer is
            // at_cap, so the cap is tested before the price.
            EXPECT_EQ(wallet::money() + wallet::bars() + wallet::diamonds(), 0);
            EXPECT_EQ(buy_level(upgrade), Purchase::at_cap);
        }
    }
    // Buying also writes keys that other parts of the game read. The equipped look is an index
    // from zero, so it ends one below its level: 68 gives 67, and 20000 gives 19999.
    const std::pair<engine::Key<int>, int> written[] = {{keys::quorvelPassive_Lv, 68}, {keys::quorvelPassive_equip, 67},
                                                        {keys::allow_Lv, 20000},       {keys::allow_equip, 19999},
                                                        {keys::critical_prob, 100},    {keys::critical_damage, 699},
                                                        {keys::fiverCastTime, 34},     {keys::tank_Lv, 1001},
                                                        {keys::fly_Lv, 1001},          {keys::engel_cooltime, 5},
                                                        {keys::engel_power, 41},       {keys::mission_cnt_now(7), 1},
                                                        {keys::mission_cnt_now(8), 1}};
    for (const auto& [key, value] : written) EXPECT_EQ(key.get(), value) << key.name();
    EXPECT_EQ(keys::fivertime.get(), 50);
    EXPECT_FLOAT_EQ(keys::autoAllow_time.get(), 1);
}

TEST_F(UpgradeRules, ALevelBelowOneCountsAsOneAndIsNeverFree) {
    // A level of 0 must still cost the price of level 1, which the empty wallet cannot pay. A
    // level of -3 is bought up to 2, not to -2. create_missing_levels then lifts the remaining 0
    // to 1 and leaves the 2 alone.
    keys::intNowLv(2).set(0);
    keys::tab2_intNowLv(5).set(-3);
    keys::isBuyed_engel.set(1);
    EXPECT_EQ(buy_level(item(2)), Purchase::too_dear);
    static_cast<void>(wallet::add_diamonds(30'000));
    EXPECT_EQ(buy_level(unit(5)), Purchase::done);
    create_missing_levels();
    EXPECT_EQ(keys::intNowLv(2).get(), 1);
    EXPECT_EQ(keys::tab2_intNowLv(5).get(), 2);
}

class UpgradeWindow : public SceneTest {
protected:
    // Such a long interval keeps automatic arrows out of the measured time, so the gold counted
    // comes from the one shot fired by hand.
    UpgradeWindow() { keys::autoAllow_time.set(1e6f); }

    // Once the arrows in the air have landed.
    std::int64_t gold_of_one_shot(int critical_roll) {
        game->wait(3);
        const std::int64_t before = wallet::money();
        game->rolls({critical_roll});
        game->press({0, 0});
        game->release();
        game->wait(3);
        return wallet::money() - before;
    }
};

TEST_F(UpgradeWindow, ABoughtLevelEarnsAtOnce) {
    enter_play();
    EXPECT_EQ(gold_of_one_shot(2), 7);
    // These are the level 1 prices of items 2 and 3. The arrow upgrade doubles a plain shot from 7
    // to 14. The critical chance then covers roll 2 but not roll 3, so roll 2 doubles the 14 to
    // 28.
    wallet::add_money(1440 + 11'700);
    tap({"bt_game1", "bt_window1_buy_tab1_item2", "bt_window1_buy_tab1_item3"});
    EXPECT_EQ(game->text("Txt_nowLV[1]"), "(현재 레벨 : 2)");
    tap({"closeBt"});
    EXPECT_EQ(gold_of_one_shot(3), 14);
    EXPECT_EQ(gold_of_one_shot(2), 28);
}

TEST_F(UpgradeWindow, EachRefusalHasItsOwnAnswer) {
    keys::intNowLv(1).set(56);
    keys::tab2_intNowLv(1).set(1001);
    enter_play();
    std::vector<Lack> visits;
    // Drops the listeners already connected and records the requests instead, so the shop does not
    // open over the window. It has to follow enter_play, which brings gut1 into being.
    GameUpgradeTab1::gut1->open_shop = {};
    GameUpgradeTab1::gut1->open_shop.connect([&visits](Lack lack) { visits.push_back(lack); });

    tap({"bt_game1", "bt_window1_buy_tab1_item1"});
    EXPECT_TRUE(heard("effect_sound_alert"));
    // Item 2 is cancelled and must add no visit. Items 5 and 3 are confirmed and ask for diamonds
    // and gold, in that order.
    tap({"bt_window1_buy_tab1_item2", "alertMessage_cancleBt2", "bt_window1_buy_tab1_item5", "alertMessage_okBt2",
         "bt_window1_buy_tab1_item3", "alertMessage_okBt2"});
    EXPECT_THAT(visits, testing::ElementsAre(Lack::diamonds, Lack::gold));

    tap({"bt_window1_buy_tab1_item8"});
    EXPECT_EQ(game->text("alertMessage_message"), "업데이트 예정입니다.");
    game->back();
    // The tank's level is already at its cap of 1001, yet the answer is that it must be bought
    // first, so ownership is tested before the level.
    tap({"window1Bt2", "bt_window1_buy_tab2_item1"});
    EXPECT_EQ(game->text("alertMessage_message"), "화살탱크를 상점에서\n\n구매하셔야 합니다.");
    tap({"alertMessage_okBt", "bt_window1_icon_tab2_item6"});
    expect_tidy_screen();
}

TEST_F(UpgradeWindow, RowsAndOffersFollowGrantsAndTheLongestPriceFits) {
    keys::intNowLv(1).set(49);
    keys::intNowLv(2).set(13999);
    enter_play();
    tap({"bt_game1"});
    EXPECT_EQ(game->text("price_tab1_text2"), "1,749,050,046,030,020,608");
    expect_tidy_screen();

    tap({"showBt_all_enhence2"});
    keys::intNowLv(1).tally(1);
    // The grant bypasses the window, which notices it on its next step and then withdraws the
    // offer that no longer applies.
    game->step();
    EXPECT_EQ(game->text("price_tab1_text1"), "80경");
    EXPECT_FALSE(game->visible("alertMessage_enhence2"));
    EXPECT_FALSE(game->visible("showBt_all_enhence2"));

    tap({"window1Bt3"});
    EXPECT_TRUE(game->visible("showBt_all_enhence"));
    keys::pvp_intNowLv(6).set(25);
    game->step();
    EXPECT_FALSE(game->visible("showBt_all_enhence"));
}

}  // namespace
