/*
 * Drives the equipment windows of a running game by tapping named controls and reading the texts
 * shown. Each test stores its levels, stones and currency, enters play, opens a window and
 * compares both the display and the keys behind it. Some tests change keys while a window is open,
 * to check that it follows. Others connect to a signal and record what the window asks of the rest
 * of the game, such as opening the shop or buying a product.
 */
#include "core/events.h"
#include "growth/upgrades/upgrade_rows.h"
#include "player/equipment.h"
#include "support/scene_test.h"

namespace {

using namespace player;
using testing::ElementsAre;
using testing::StartsWith;

using EquipmentWindows = SceneTest;

TEST_F(EquipmentWindows, APieceClimbsFromNothingToTheTop) {
    // Gold and diamonds cover the whole climb exactly, since every attempt succeeds at the first
    // try.
    wallet::set_money(973'200'000'000);
    keys::diamond.set(4800);
    enter_quiet_play();
    tap({"bt_game1", "window1Bt3"});
    EXPECT_EQ(game->text("Txt_nextName[2]"), "(다음 : 가죽털 장갑 +1강)");
    tap({"bt_window1_buy_tab3_item3"});
    for (int level = 0; level < 25; ++level) {
        game->rolls({1});
        // Levels 5, 10, 15 and 20 need the evolution button; level 0 is also divisible by 5 but
        // starts with an enhancement.
        tap({level > 0 && level % 5 == 0 ? "sub_bt_rev" : "sub_bt_enhence", "alertMessage_okBt"});
    }
    EXPECT_EQ(wallet::money(), 0);
    EXPECT_EQ(wallet::diamonds(), 0);
    EXPECT_EQ(game->text("sub_item_next_txt"), "장갑 MAX +1강");
    EXPECT_EQ(game->text("sub_money_txt"), "MAX");
    expect_tidy_screen();

    // At the top the evolution button does nothing more, and once closed the sub window does not
    // open again for this piece.
    tap({"sub_bt_rev", "sub_closeBt", "bt_window1_buy_tab3_item3"});
    EXPECT_FALSE(game->visible("sub_window"));
    EXPECT_EQ(game->text("Txt_nowName[2]"), "금 장갑 +5강");
    EXPECT_EQ(game->text("Txt_nowEffect[2]"), "현재: 공속 +0.60/s");
    EXPECT_EQ(game->text("Txt_nowPersent[2]"), "진화 확률: MAX");
    expect_tidy_screen();
}

TEST_F(EquipmentWindows, StonesAreCheckedAndEveryAttemptClearsTheChoice) {
    keys::enhence_dia_cnt(2).set(1);
    keys::enhence_dia_cnt(1).set(0);
    enter_quiet_play();
    std::vector<growth::Lack> lacks;
    growth::GameUpgradeTab1::gut1->open_shop.connect([&](growth::Lack lack) { lacks.push_back(lack); });
    // An evolution stone is chosen while the piece is at an enhancement step, so an alert appears
    // instead of a bonus.
    tap({"bt_game1", "window1Bt3", "bt_window1_buy_tab3_item1", "sub_check2_1"});
    EXPECT_THAT(game->text("alertMessage_message"), StartsWith("강화단계에서 진화석을"));
    tap({"alertMessage_okBt", "sub_check1_2", "alertMessage_okBt"});
    EXPECT_EQ(game->text("sub_plus_persent"), "+8%");
    // The attempt clears the chosen stone's bonus, yet the count still reads x1, so the choice is
    // reset even when no stone is used up.
    tap({"sub_bt_enhence", "alertMessage_okBt"});
    EXPECT_EQ(game->text("sub_plus_persent"), "+0%");
    EXPECT_EQ(game->text("sub_text1_2"), "x1");

    // No stone of this kind is left, and the alert's second button sends the request that the
    // lambda records.
    tap({"sub_check1_1", "alertMessage_okBt2"});
    EXPECT_THAT(lacks, ElementsAre(growth::Lack::enhancement_stones));
}

TEST_F(EquipmentWindows, TheBackKeyTakesTheSubWindowWithItsParent) {
    enter_quiet_play();
    tap({"bt_game1", "window1Bt3", "bt_window1_buy_tab3_item1"});
    // A single press must close both; a sub window left behind would stay on screen without its
    // parent.
    game->back();
    EXPECT_FALSE(game->visible("sub_window"));
}

TEST_F(EquipmentWindows, StoredLevelsAreNeitherWipedNorCorrected) {
    set_equipment_level(piece::bow, 25);
    // Levels outside the range are drawn as the nearest valid one: 99 reads as the top, gold +5,
    // and -3 as the basic shoes. The stored 99 must survive the visit unchanged.
    keys::pvp_intNowLv(piece::helmet).set(99);
    keys::pvp_intNowRevLv(piece::helmet).set(20);
    keys::pvp_intNowLv(piece::shoes).set(-3);
    keys::pvp_intNowRevLv(piece::shoes).set(-1);
    keys::pvp_intNowLv(piece::ring).set(-1);
    enter_quiet_play();
    tap({"bt_game1", "window1Bt3"});
    EXPECT_EQ(game->text("Txt_nowName[5]"), "다이아 활 +5강");
    EXPECT_EQ(game->text("Txt_nowName[3]"), "기본 신발");
    tap({"closeBt", "bt_game9", "enhence2", "buyMessageCancelbt2"});
    EXPECT_EQ(game->text("cur_pvp_equip_txt_2"), "금 투구 +5");
    tap({"tabBt2"});
    EXPECT_EQ(game->text("txt_basic[1]"), "8,000");
    EXPECT_EQ(keys::pvp_intNowLv(piece::helmet).get(), 99);
    // The test never sets the armour, yet its key must exist after play.
    EXPECT_TRUE(keys::pvp_intNowLv(piece::armour).exists());
}

TEST_F(EquipmentWindows, DragonPiecesReplaceThePlainOnes) {
    set_equipment_level(piece::armour, 7);
    keys::dungeon_dragon_step(1).set(3);
    keys::dungeon1_dragon2_step.set(2);
    enter_quiet_play();
    tap({"bt_game9"});
    // Level 7 is the second of tier two, hence bronze +2. The helmet shows its dragon name
    // instead, so its plain caption must be hidden.
    EXPECT_EQ(game->text("cur_pvp_equip_txt_1"), "청동 갑옷 +2");
    EXPECT_EQ(game->text("txt_item2_dra"), "용의투구 각성+2강");
    EXPECT_FALSE(game->visible("cur_pvp_equip_txt_2"));
    expect_tidy_screen();
}

TEST_F(EquipmentWindows, TheWindowsFollowAGrantedPass) {
    // The bow is left out, so the second pass is refused until it too reaches 25.
    for (const int each : {piece::armour, piece::helmet, piece::arrow}) set_equipment_level(each, 25);
    enter_quiet_play();
    tap({"bt_game9", "bt_enhence_pass", "click_tab(2)"});
    EXPECT_EQ(game->text("txt_message"), "(투구, 갑옷, 활, 화살)\n4종 장비가 25LV MAX일 경우\n구매 가능한 상품입니다.");
    // Granted while the windows are open: lock, caption and roll button must all change without
    // reopening anything.
    set_equipment_level(piece::bow, 25);
    tap({"alert_message_okbt", "click_tab(1)"});
    EXPECT_EQ(game->text("txt_message"), "이미 4종 장비가 25LV MAX 입니다.");
    EXPECT_FALSE(game->visible("img_lock2"));
    EXPECT_EQ(game->text("cur_pvp_equip_txt_6"), "다이아 활 +5");
    EXPECT_TRUE(game->visible("trItem4Bt"));

    std::string bought;
    core::events().buy_product.connect([&](std::string product) { bought = std::move(product); });
    tap({"alert_message_okbt", "click_tab(2)", "buy_item_en_pass2(3)"});
    EXPECT_EQ(bought, "item_en_pass_2_3");
}

TEST_F(EquipmentWindows, TheWarehouseCountsAndBreaksABar) {
    enter_quiet_play();
    keys::pvp_key.set(0);
    keys::enhence_dia_cnt(1).set(1000);
    tap({"bt_warehouse"});
    EXPECT_EQ(game->text("tab1_txtGrp[6]"), "x0개");
    EXPECT_EQ(game->text("tab1_txtGrp[0]"), "x1000개");
    tap({"click_tab(2)", "click_icon_tab3(5)"});
    EXPECT_EQ(game->text("tab_exp_attr"), "용의갑옷 제작재료");
    expect_tidy_screen();

    // No bar has been added yet, so pressing the button leaves the popup open.
    tap({"chg_gold_open", "chg_gold_button"});
    EXPECT_TRUE(game->visible("gold_popup"));
    // One bar joins gold that is 1 short of a bar's worth. Breaking it adds the full value to what
    // is there, giving twice the value less 1, and closes the popup.
    wallet::set_money(wallet::bar_value - 1);
    static_cast<void>(wallet::add_bars(1));
    game->tap("chg_gold_button");
    EXPECT_FALSE(game->visible("gold_popup"));
    EXPECT_EQ(wallet::money(), 2 * wallet::bar_value - 1);
}

}  // namespace
