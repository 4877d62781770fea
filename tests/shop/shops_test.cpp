/*
 * Plays the shops as a player would: it opens pages, taps buy buttons, answers the store card and
 * then checks wallet, keys and texts. The local store records each product asked for and can buy,
 * cancel or hold its answer, so tests can compare requests with goods. Purchases that no button
 * starts come through report or core::events. Many expected balances are sums of several taps, so
 * changing the order of taps or a starting amount changes what a test proves.
 */
#include <set>

#include "core/button_click.h"
#include "core/events.h"
#include "core/scenes.h"
#include "growth/upgrades/upgrade_rows.h"
#include "modes/gold_target/fever.h"
#include "services/platform.h"
#include "shop/currency_shop.h"
#include "shop/packages.h"
#include "shop_test.h"

namespace {

using Answer = services::LocalStore::Answer;
using Shops = ShopTest;
using testing::ElementsAre;

TEST_F(Shops, APurchaseIsGrantedOnceAndACancelledOneNotAtAll) {
    enter_play();
    const int before = wallet::diamonds();
    tap({"plusBt2", "window1Bt2_1", "buyBt_tab2_1_button1", "store_cancel"});
    EXPECT_EQ(wallet::diamonds(), before);
    EXPECT_EQ(keys::mission_cnt_now(5).get(), 0);

    // The store now keeps its answer back until release, so the purchase stays open while scenes
    // change.
    store().answer = Answer::hold;
    // The second tap comes while the first purchase is open and must not add its own goods: the
    // total below has only the 5,000 of the first.
    tap({"buyBt_tab2_1_button1", "buyBt_tab2_1_button2"});
    for (const int scene : {core::scenes::hub, core::scenes::play, core::scenes::hub}) game->load(scene);
    store().release();
    // A second release must find nothing left to deliver. The restart after it shows that the
    // purchase is not granted again from the save.
    store().release();
    game->step(3);
    restart();
    EXPECT_EQ(wallet::diamonds(), before + 5'000);
    EXPECT_EQ(keys::isInapp.get(), 1'100);
    EXPECT_EQ(keys::mission_cnt_now(5).get(), 1);
}

TEST_F(Shops, IdsThatGrantNothingAreNotOnSale) {
    enter_play();
    // Goes past the buttons and straight to the purchase event, which must stop these ids before
    // the store is asked.
    for (const char* id : {"package_vip", "package_event_6m6d2", "package_event_6m6d3", "package_event_815a1"})
        core::events().buy_product(id);
    EXPECT_THAT(store().requests, testing::IsEmpty());
    // A purchase reported under an unknown id still counts for the mission, but no price is added,
    // since no product gives one.
    report("nonsense");
    EXPECT_EQ(keys::mission_cnt_now(5).get(), 1);
    EXPECT_EQ(keys::isInapp.get(), 0);
}

TEST_F(Shops, EveryPageIsTidyAndEveryBuyButtonAsksForItsOwnProduct) {
    enter_play();
    // Each request is cancelled at once, so no goods, sell-outs or store cards get in the way of
    // the next tap.
    store().answer = Answer::cancel;
    tap({"bt_game7"});
    // The list gives the number of pages in each tab, first tab first; tab is raised by hand at
    // the end of the body.
    for (int tab = 1; const int pages : {3, 5, 3, 4, 4, 1}) {
        tap({fmt::format("window1Bt{}", tab)});
        for (int sub = 1; sub <= pages; ++sub) {
            tap({fmt::format("window1Bt{}_{}", tab, sub)});
            expect_tidy_screen();
            for (const std::string& name : game->buttons()) {
                if ((name.starts_with("buyBt_") || name.starts_with("bt_ruby")) && name != "buyBt_tab2_2_button4")
                    game->tap(name);
            }
        }
        ++tab;
    }
    // A set drops repeats, so two buttons that wrongly ask for the same product would bring the
    // number below 48.
    EXPECT_EQ(std::set(store().requests.begin(), store().requests.end()).size(), 48u);

    store().requests.clear();
    tap({"closeBt", "bt_package_shop"});
    for (int tab = 1; tab <= shop::package_tab_count; ++tab) {
        tap({fmt::format("tab_click({})", tab)});
        expect_tidy_screen();
        for (const int item : shop::items_on_show(tab)) {
            // Items count from 1 in product ids but from 0 in widget names.
            game->tap(fmt::format("touch_item_tab{}[{}]", tab, item - 1));
            expect_tidy_screen();
            tap({"buy_main_packge", "cancleBuy"});
            // The ids skip 8: tab 7 asks for package_main_7 and tab 8 for package_main_9.
            EXPECT_EQ(store().requests.back(), fmt::format("package_main_{}_{}", tab + (tab >= 8), item));
        }
    }
    tap({"open_event_pack"});
    for (int page = 1; page <= 5; ++page) {
        tap({fmt::format("img_package_windows/tab_click({})", page), fmt::format("bt_event08m01d{}", page)});
        EXPECT_EQ(store().requests.back(), fmt::format("package_event_08m01d{}", page));
        expect_tidy_screen();
    }
}

TEST_F(Shops, APackageSellsOutAndItsDetailBoxGuardsTheSelection) {
    enter_play();
    report("package_main_7_1");
    tap({"bt_package_shop", "tab_click(1)", "touch_item_tab1[0]"});
    EXPECT_EQ(keys::package_buy_cnt(7, 1).get(), 1);
    // The detail box covers the other cards and the tabs. If one could still be tapped, the buy
    // button might sell something other than what the box shows.
    EXPECT_ANY_THROW(game->tap("touch_item_tab1[1]"));
    EXPECT_ANY_THROW(game->tap("tab_click(2)"));

    // The limit is two a day, so the third press must bring the message and no third request.
    tap({"buy_main_packge", "store_buy", "buy_main_packge", "store_buy", "buy_main_packge"});
    EXPECT_EQ(game->text("txt_item_limitCnt"), "일일 구매제한 2/2");
    EXPECT_THAT(game->text("txt_message"), testing::HasSubstr("일일 구매 제한"));
    EXPECT_EQ(store().requests.size(), 2u);
    tap({"close_message", "cancleBuy", "tab1_soldout[0]", "close_message"});

    // Without a network the tap still moves the selection to index 1, but a message appears, and
    // the shop does not open again once closed.
    game->network(false);
    tap({"touch_item_tab1[1]"});
    EXPECT_EQ(keys::package_item_idx.get(), 1);
    tap({"close_message", "closeWindow", "bt_package_shop"});
    EXPECT_FALSE(game->visible("pacakge_controler"));
}

using GrowthTab = RuleTest;

// Items that belong to one chain take each other's place as steps are gained: from the fresh save,
// the three keys set below turn 6 into 7 and take 16 off the page.
TEST_F(GrowthTab, ShowsTheCurrentStepOfEachChain) {
    EXPECT_THAT(shop::items_on_show(5), ElementsAre(1, 4, 5, 6, 16));
    keys::isBuyed_pvp(2).set(1);
    keys::pvp_rwd_step.set(2);
    keys::money_step.set(5);
    EXPECT_THAT(shop::items_on_show(5), ElementsAre(1, 4, 5, 7));

    keys::autoAllow_step.set(3);
    keys::pvp_point_chck.set(9);
    keys::pvp_dia_step.set(12);
    EXPECT_THAT(shop::items_on_show(5), ElementsAre(3, 4, 5, 15, 30));
    // On this page the three answers must agree: 15 can be selected and bought, while 3, 19 and 30
    // are sold out and allow neither.
    for (const auto& [item, open] : {std::pair{3, false}, {15, true}, {19, false}, {30, false}}) {
        const shop::PackageRef package{5, item};
        EXPECT_EQ(std::tuple(!package.sold_out(), package.may_select(), package.may_buy()),
                  std::tuple(open, open, open))
            << item;
    }
    // Selecting and buying are separate questions: item 1 may be selected but not bought.
    EXPECT_TRUE((shop::PackageRef{5, 1}.may_select()));
    EXPECT_FALSE((shop::PackageRef{5, 1}.may_buy()));
}

TEST_F(Shops, TradesTakeTheWholePriceOrNothingInAnyMode) {
    enter_play();
    tap({"setMode(1)"});
    game->wait(1);
    // The first trade takes 15,000 and leaves 44, too little for the next one, which must sound
    // the alert and take nothing.
    keys::diamond.set(15'044);
    keys::ruby.set(6'000);
    keys::mile_ticket.set(9);
    tap({"money_plus", "window1Bt1_2", "window_tab1_2_bt4", "window1Bt1_1", "window_tab1_1_bt1"});
    EXPECT_EQ(keys::water_cnt(3).get(), 1'002);
    EXPECT_EQ(wallet::diamonds(), 44);
    EXPECT_TRUE(heard("effect_sound_alert"));

    // The second tap on the girl must be free of charge: 6,000 - 3,000 + 25,000 gives the 28,000
    // rubies below. The first mileage trade costs more than the 9 tickets held and takes none, so
    // the second pays its 5 and leaves 4.
    tap({"window1Bt1_3", "window_tab1_3_bt3", "window_tab1_3_bt3", "window1Bt6", "tab5_1_Click(2)", "tab5_1_Click(1)"});
    EXPECT_EQ(keys::isBuyed_girl(1).get(), 1);
    EXPECT_EQ(wallet::rubies(), 28'000);
    EXPECT_EQ(game->text("txt_mile"), "마일리지 티켓 : 4장");
}

TEST_F(Shops, AShortageOpensThePageThatSellsWhatIsLacking) {
    enter_play();
    // Leaves the shop closed on its sixth tab, so that opening it for a lack has an old page to
    // replace.
    tap({"bt_game7", "window1Bt6", "closeBt", "bt_game1"});
    growth::GameUpgradeTab1::gut1->open_shop(growth::Lack::evolution_stones);
    game->step();
    EXPECT_FALSE(game->visible("window_tab6_1"));
    // No tab is tapped first: the button can be reached only if the shop opened on the right page.
    tap({"buyBt_tab4_3_button2", "store_buy"});
    EXPECT_EQ(keys::rev_dia_cnt(2).get(), 15);
}

TEST_F(Shops, TheMenusOffersBuyWhatTheyShow) {
    enter_play();
    tap({"grade1_Bt", "buyBt_package10_bt1", "store_buy"});
    EXPECT_TRUE(game->visible("grade2_Bt"));
    tap({"bt_package9", "buyBt_package9_bt1", "store_buy"});
    // The store must have been asked for these ids in this order, one for each offer and nothing
    // more.
    EXPECT_THAT(store().requests, ElementsAre("new_package_quorvel_lv1", "new_pet_dragon"));
    EXPECT_EQ(keys::pet1_cnt(1).get(), 1);
}

TEST_F(Shops, ThePromotionWindowSellsTickets) {
    // Set before the scene is entered, so the menu is built for a hero at this step.
    keys::quorvel_step.set(140);
    enter_play();
    tap({"incre1_Bt", "buyBt_package10_incre_bt", "store_buy"});
    EXPECT_EQ(game->text("now_ticket"), "승급권 보유 현황 : x1개");
    expect_tidy_screen();
}

TEST_F(Shops, TheRoadOffersOnlyTheNextLevel) {
    enter_play();
    tap({"bt_game7", "window1Bt5", "window1Bt5_3", "bt_cho_dun4_package1", "store_buy"});
    EXPECT_FALSE(game->visible("bt_cho_dun4_package1"));
    EXPECT_TRUE(game->visible("bt_cho_dun4_package2"));
    // A value beyond the levels on offer must show neither a next level nor the sign for
    // completion.
    keys::cho_dun_package(4).set(9);
    game->step();
    EXPECT_FALSE(game->visible("bt_cho_dun4_package2"));
    EXPECT_FALSE(game->visible("cho_dun4_complete"));
}

TEST_F(Shops, FreeRewardsArePaidOnce) {
    enter_play();
    // Starts from nothing, so the balances below are made of rewards alone.
    keys::diamond.set(0);
    tap({"bt_game7", "window1Bt3", "window_tab3_1_bt1", "admobMessage_cancleBt"});
    EXPECT_FALSE(core::buttonClick::bc->alertWindow_isOpened());
    // The reward is claimed twice, but 500 shows that it was paid once.
    tap({"window_tab3_1_bt2", "alertMessage_okBt2", "alertMessage_okBt", "window_tab3_1_bt2", "alertMessage_okBt2"});
    EXPECT_EQ(wallet::diamonds(), 500);

    services::LocalDevice& device = game->platform().device;
    tap({"window1Bt3_3", "window_tab3_3_bt3"});
    EXPECT_EQ(device.last_link, "market://details?id=example.fishing");
    // Empties the list of requests, so that the count at the end covers only what follows.
    game->requests();
    // Coming back to the game without having installed anything must not pay.
    device.paused(false);
    tap({"market_install", "market_back"});
    device.paused(false);
    game->step(2);
    // The install adds 90 to the 500, although the game was resumed twice.
    EXPECT_EQ(wallet::diamonds(), 590);
    EXPECT_EQ(game->text("window_tab3_3_txt3"), "설치완료");
    EXPECT_THAT(game->requests(), testing::Contains(testing::HasSubstr("dwload_trk.php?id=")).Times(2));
}

TEST_F(Shops, UnlimitedFeverStartsAtOnceAndLasts) {
    enter_play();
    report("package_fever_inf");
    // Waits far into the fever to show that it does not run out.
    game->wait(40);
    EXPECT_TRUE(gold_target::FiverTime_controler::fiver->isFiverTimeNow);
}

TEST_F(Shops, AFullDragonIsRefusedInBothScenes) {
    // One below the top: the purchase in the hub brings the dragon to 10, and every attempt after
    // it must be refused.
    keys::pet1_cnt(1).set(9);
    enter_hub();
    game->load(core::scenes::hub);
    tap({"bt_package1", "buy_pet_dragon", "store_buy"});
    EXPECT_EQ(game->text("txt_Dra_Step"), "10 단계");
    expect_tidy_screen();
    tap({"buy_pet_dragon", "alertMessage_okBt"});

    game->load(core::scenes::play);
    core::events().buy_product("new_pet_dragon");
    tap({"Dragon_alertMessage_okBt"});
    // Neither the second tap in the hub nor the event in the play scene may reach the store.
    EXPECT_THAT(store().requests, ElementsAre("pet_dragon"));
}

TEST_F(Shops, TheOldShopSellsFromItsOwnTable) {
    enter_hub();
    keys::diamond.set(0);
    game->load(core::scenes::old_shop);
    tap({"open_event_pack", "tab_click(8)"});
    EXPECT_EQ(game->text("txt_package9_cnt"), "(0/1)");
    tap({"close_win", "crispack_open/openWin", "closeWin", "onInapp", "buyBt_tab2_1_button1", "store_buy"});
    // The button has the same name as one in the new shop, which gives 5,000, so 500 proves that
    // the old table was used.
    EXPECT_EQ(wallet::diamonds(), 500);
    expect_tidy_screen();
}

TEST_F(Shops, TheBackKeyCancelsTheStoreCardAndNothingUnderIt) {
    enter_play();
    const int before = wallet::diamonds();
    tap({"bt_game7", "window1Bt2", "window1Bt2_1", "buyBt_tab2_1_button1"});
    game->back();
    game->step(3);
    EXPECT_FALSE(game->visible("store_card"));
    // The button can be tapped without opening the shop again, so the back key closed only the
    // card. The balance then rises by this purchase alone.
    tap({"buyBt_tab2_1_button2", "store_buy"});
    EXPECT_EQ(wallet::diamonds(), before + 30'000);
}

TEST_F(Shops, TheFreeTabOpensItsFirstPageAndPointsToTheOfferWall) {
    enter_play();
    tap({"bt_game7", "window1Bt3"});
    EXPECT_TRUE(game->visible("window_tab3_1_bt1"));
    // The second page's button is marked as chosen although the first page is the one open.
    EXPECT_EQ(game->runtime().scene()->widget("window1Bt3_2").number("chosen"), 1);
}

TEST_F(Shops, TheDungeonTabCanBeKeptForStrongHeroes) {
    enter_play();
    tap({"bt_game7"});
    // Six pieces at 25 and two at 20 are held fixed, so that the tab depends only on the number
    // changed below.
    for (int piece = 1; piece <= 8; ++piece) keys::pvp_intNowLv(piece).set(piece <= 6 ? 25 : 20);
    for (const int transcendence : {119, 120}) {
        keys::chowor_num(1).set(transcendence);
        // The keys are read again only on this call, so it must follow the change. The tab appears
        // at 120 and not at 119.
        shop::shopControler::instance->chkDunItem();
        EXPECT_EQ(game->visible("window1Bt5"), transcendence == 120);
    }
}

TEST_F(Shops, OffersInOtherWindowsAreCaptionedFromTheProducts) {
    enter_play();
    tap({"obj_Package", "event_5m5d/openWin"});
    EXPECT_EQ(game->text("buyBt_package7_bt1_goods"), "골드 300억\n보석 1만개\nSS 아티팩트 3세트");
}

}  // namespace
