/*
 * Checks that a trade is refused whole when its goods would push a count past the top of its
 * range. The table of deals is run through the real screens, once with one place too few and once
 * with exactly enough room. The last test asks shop::full_count directly, without a screen, for
 * goods whose final amount depends on the save. Another test fixes the order of refusals: a
 * missing price or a sold-out product comes before a full count.
 */
#include <limits>

#include "core/scenes.h"
#include "player/job.h"
#include "shop/goods_text.h"
#include "shop_test.h"

namespace {

using namespace keys;

constexpr int most = std::numeric_limits<int>::max();
constexpr std::int64_t most_gold = std::numeric_limits<std::int64_t>::max();

// A purchase or an exchange, and the count that its goods bring the most to.
struct Deal {
    // Printed when a case fails, through the stream operator below.
    const char* name;
    int scene;
    std::vector<std::string> open;  // the taps that lead to its button
    std::string button;
    bool store_card;  // the in-app store asks between the button and the goods
    engine::Key<int> count;
    // How much one purchase adds to count. The test places the count by this number, so it must
    // match the goods exactly: if it is too small, the deal expected to be refused would fit.
    int amount;
    // For store products this is isInapp, which rises by the sum paid. For trades it is the
    // currency, and paid is negative.
    engine::Key<int> price;
    int paid;  // what the price key changes by
    std::string refusal;
    // The defaults suit the pop-up that most deals here use; deals in the dungeon menus name their
    // own text and closing taps.
    std::string shown_in = "alertMessage_message2";
    std::vector<std::string> close = {"alertMessage_okBt2"};
};

// Lets GoogleTest print a readable name for the parameter instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Deal& deal) {
    return out << deal.name;
}

// Starts with a space because the name of the good goes in front. It must stay above the deals,
// which read it while globals are initialised from top to bottom.
const std::string no_room_to_buy = " 보유 한도를 초과하여\n구매할 수 없습니다.";

// clang-format off
const Deal deals[] = {
    {"a store product", core::scenes::play, {"plusBt2", "window1Bt2_1"}, "buyBt_tab2_1_button1", true,
     diamond, 5'000, isInapp, 1'100, "보석" + no_room_to_buy},
    {"a package", core::scenes::play, {"bt_package_shop", "touch_item_tab5[0]"}, "buy_main_packge", true,
     diamond, 500'000, isInapp, 11'000, "보석" + no_room_to_buy},
    {"dungeon tickets of the store", core::scenes::play, {"bt_game7", "window1Bt5", "window1Bt5_1"}, "buyBt_tab5_1_button1", true,
     dungeon_ticket(1), 100, isInapp, 11'000, "불의 던전 입장권" + no_room_to_buy},
    {"keys for diamonds", core::scenes::play, {"bt_game7", "window1Bt4", "window1Bt4_1"}, "window_tab4_1_bt1", false,
     pvp_key, 600, diamond, -500, "PVP 열쇠" + no_room_to_buy},
    {"potions for diamonds", core::scenes::play, {"bt_game7", "window1Bt1", "window1Bt1_2"}, "window_tab1_2_bt2", false,
     water_cnt(2), 100, diamond, -1'000, "마법의 묘약" + no_room_to_buy},
    {"rubies for mileage", core::scenes::play, {"bt_game7", "window1Bt6"}, "tab5_1_Click(1)", false,
     ruby, 25'000, mile_ticket, -5, "루비" + no_room_to_buy},
    {"the road's tickets", core::scenes::beginner_dungeon_menu, {"bt_dun(2)", "openDun4TicketShop"}, "buyDun4Ticket(2)", false,
     cho_dungeon_ticket(4), 10, diamond, -2'500'000, "초보자의 길 입장권" + no_room_to_buy,
     "alertMessage_message_refusal", {"alertMessage_okBt_refusal"}},
    {"a soul gem", core::scenes::beginner_dungeon_menu, {"bt_dun(2)", "bt_dun2(5)", "bt_dun2(7)"}, "bt_dun2(11)", false,
     cho_dungeon4_stone, 1, cho_dungeon4_piece, -50, "영혼의 보석 보유 한도를 초과하여\n제작할 수 없습니다.",
     "txt_dun4_alert", {"closeSysMessage", "bt_dun2(7)"}},
    {"stones for a piece", core::scenes::element_dungeon_menu,
     {"dungeon2_bt_click(12)", "bt_dun2_sub1", "dun_shop", "bt_tab(2)", "dun2_tab2"}, "bt_buy_dun2(4)", false,
     dungeon_stone(2), 100, dungeon_piece(2), -1, "땅의 제련석 보유 한도를 초과하여\n교환할 수 없습니다.",
     "alertMessage_message_refusal", {"alertMessage_okBt_refusal"}},
    {"spirits merged", core::scenes::element_dungeon_menu, {"openWindow_dun3", "openWin_dun3_item_list"}, "mydun3item_merge[0]", false,
     dungeon3_effect(2), 1, dungeon3_effect(1), -5, "물의 정령 2등급 보유 한도를 초과하여\n합성할 수 없습니다.",
     "alertMessage_message_refusal", {"alertMessage_okBt_refusal"}},
};
// clang-format on

class FullCounts : public ShopTest, public testing::WithParamInterface<Deal> {};

// Tries each deal on both sides of the limit. With 5,000 diamonds for sale, a count of most -
// 4,999 has room for 4,999 and must be refused, while most - 5,000 must end exactly at most.
TEST_P(FullCounts, NothingIsPaidForGoodsThatWouldNotAllFit) {
    const Deal& deal = GetParam();
    enter_play();
    if (deal.scene != core::scenes::play) game->load(deal.scene);
    // Enough of each currency for the deals that pay with it, so that a refusal can only come from
    // the full count. These come before deal.count is set, because for some deals the count is
    // itself the diamond key and would be overwritten.
    keys::diamond.set(100'000'000);
    keys::mile_ticket.set(10);
    keys::cho_dungeon4_piece.set(1'000);
    keys::dungeon_piece(2).set(10);
    keys::dungeon3_effect(1).set(5);
    for (const std::string& name : deal.open) game->tap(name);

    deal.count.set(most - deal.amount + 1);
    const int price_before = deal.price.get();
    // Called only to use up an alert from the taps before, so that the check below hears the one
    // from this button.
    heard("effect_sound_alert");
    game->tap(deal.button);
    // The refusal must come before the store asks for money, as a payment could not be taken back
    // here.
    EXPECT_FALSE(game->visible("store_card"));
    EXPECT_EQ(game->text(deal.shown_in), deal.refusal);
    EXPECT_TRUE(heard("effect_sound_alert"));
    EXPECT_EQ(deal.count.get(), most - deal.amount + 1);
    EXPECT_EQ(deal.price.get(), price_before);
    expect_tidy_screen();

    for (const std::string& name : deal.close) game->tap(name);
    // One lower than before, on the same screen: this also shows that the refusal left the button
    // working.
    deal.count.set(most - deal.amount);
    game->tap(deal.button);
    if (deal.store_card) game->tap("store_buy");
    game->step(2);
    EXPECT_EQ(deal.count.get(), most);
    EXPECT_EQ(deal.price.get(), price_before + deal.paid);
}

INSTANTIATE_TEST_SUITE_P(EachDeal, FullCounts, testing::ValuesIn(deals));

using Shops = ShopTest;

// A lack of the price, and a product that is sold out, are told as they always were, also when a count is full.
TEST_F(Shops, ALackOrASellOutIsToldBeforeAFullCount) {
    enter_play();
    keys::pvp_key.set(most);
    // One diamond short of the 500 that the keys cost, while the keys are full as well. The alert
    // sounds, but the window for full counts stays shut.
    keys::diamond.set(499);
    tap({"bt_game7", "window1Bt4", "window1Bt4_1", "window_tab4_1_bt1"});
    EXPECT_TRUE(heard("effect_sound_alert"));
    EXPECT_FALSE(game->visible("alertMessage_window2"));

    keys::diamond.set(most);
    tap({"closeBt", "bt_package_shop", "tab_click(1)", "touch_item_tab1[0]"});
    // Set after the item was selected, so that the buy button itself has to notice that the daily
    // limit of 2 is reached. The diamonds are full too, yet the limit is what the player is told.
    keys::package_buy_cnt(1, 1).set(2);
    tap({"buy_main_packge"});
    EXPECT_THAT(game->text("txt_message"), testing::HasSubstr("일일 구매 제한"));
    EXPECT_FALSE(game->visible("alertMessage_window2"));
}

using FullCount = RuleTest;

// Each kind of good as it would be granted now: gold that spills into bars, steps beyond the top that become
// tickets, a count brought twice, a condition, and a counter that no player sees.
TEST_F(FullCount, IsFoundAsTheGrantWouldFillIt) {
    using namespace shop::goods;
    struct Row {
        shop::Goods goods;
        // Puts the save into the state that the goods depend on; it runs on an empty store.
        std::function<void()> before;
        engine::Key<int> count;  // refuses at `full`, and fits one lower
        int full;
        // What full_count returns at `full`: the name of the good that has no room, or an empty
        // string if everything fits.
        const char* name;
    };
    // Each `full` leaves one place too few. Two bars do not fit at most - 1. Three job steps from
    // one below the top use one step and turn two into tickets, so tickets also refuse at most -
    // 1. Ten keys brought twice, or ten rubies doubled by the event, need 20 places and refuse at
    // most - 19. With the tank already owned the diamonds are not granted, so even a full count
    // passes. A full isInapp is ignored and the diamonds are named.
    const Row rows[] = {
        {{Bars{2}}, [] {}, gold_money, most - 1, "금괴"},
        {{Gold{2 * wallet::bar_value}}, [] { wallet::set_money(most_gold - 1); }, gold_money, most - 1, "금괴"},
        {{JobSteps{3}}, [] { quorvel_step.set(player::top_job_step - 1); }, quorvel_incre_ticket, most - 1, "승급권"},
        {{Add{pvp_key, 10}, Diamonds{1}, Add{pvp_key, 10}}, [] {}, pvp_key, most - 19, "PVP 열쇠"},
        {{OnePlusOne{{Rubies{10}}}}, [] { isEvent_1p1.set(1); }, ruby, most - 19, "루비"},
        {{IfAbsent{isBuyed_tank, {Diamonds{10}}}}, [] {}, diamond, most - 9, "보석"},
        {{IfAbsent{isBuyed_tank, {Diamonds{10}}}}, [] { isBuyed_tank.set(1); }, diamond, most, ""},
        {{Add{isInapp, 10}, Diamonds{10}}, [] { isInapp.set(most); }, diamond, most - 9, "보석"},
    };
    for (const Row& row : rows) {
        // Walks over a copy of the values, because erasing changes the store itself. Without this,
        // state such as isBuyed_tank would carry over into the next row.
        for (const auto saved = store.values(); const auto& [name, value] : saved) store.erase(name);
        row.before();
        row.count.set(row.full);
        EXPECT_EQ(shop::full_count(row.goods), row.name) << row.count.name();
        row.count.set(row.full - 1);
        EXPECT_EQ(shop::full_count(row.goods), "") << row.count.name();
    }
}

}  // namespace
