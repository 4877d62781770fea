/*
 * Checks the collection window, where upgrade levels unlock looks that a tap then equips. The
 * tests set the level keys first, open the window and read back the equip keys and texts. Looks
 * are indexed from zero, while levels and printed titles count from one.
 */
#include "growth/upgrades/look_titles.h"
#include "support/scene_test.h"

namespace {

using Collection = SceneTest;

TEST(LookTitles, ArrowsChangeFromNamesToFamiliesToOneName) {
    // The indexes sit on both sides of each change in naming: 95 to 96 and 215 to 216.
    EXPECT_EQ(growth::arrow_title(95), "96. 빙신의 화살");
    EXPECT_EQ(growth::arrow_title(96), "97. 불꽃피 화살 1단계");
    EXPECT_EQ(growth::arrow_title(215), "216. 드워프화살 4단계");
    EXPECT_EQ(growth::arrow_title(216), "217. 무한의화살");
}

TEST_F(Collection, LevelsUnlockLooksAndPagesAndATapEquips) {
    // Level 2 unlocks indexes 0 and 1, so index 2 stays hidden behind question marks. Likewise 24
    // arrow levels fall one short of the second page, which begins at index 24.
    keys::quorvelPassive_Lv.set(2);
    keys::allow_Lv.set(24);
    enter_play();
    tap({"bt_game3", "bt_window1_equip_tab1_item[1]"});
    EXPECT_EQ(keys::quorvelPassive_equip.get(), 1);
    EXPECT_EQ(game->text("txt_attr_tab1_text[1]"), "공격력 +20%");
    EXPECT_EQ(game->text("txt_title_tab1_text[2]"), "3. ???");
    EXPECT_FALSE(game->visible("bt_window1_equip_tab1_item[2]"));

    tap({"window1Bt2", "window1Bt2_sub2"});
    EXPECT_EQ(game->text("alertMessage_message"), "화살 패시브를 25이상까지 업그레이드 하세요.");
    keys::allow_Lv.set(25);
    tap({"alertMessage_okBt", "window1Bt2_sub2", "closeBt", "bt_game3", "bt_window1_equip_tab2_item[24]"});
    EXPECT_EQ(keys::allow_equip.get(), 24);
    EXPECT_EQ(game->text("bt_window1_equip_tab2_item[24]"), "장착중");
    EXPECT_FALSE(game->visible("bt_window1_equip_tab2_item[25]"));
}

TEST_F(Collection, EveryLookHasAPictureAndATitleThatFits) {
    keys::quorvelPassive_Lv.set(68);
    keys::allow_Lv.set(20000);
    enter_play();
    tap({"bt_game3"});
    expect_tidy_screen();
    tap({"window1Bt2"});
    for (int page = 1; page <= 10; ++page) {
        game->tap("window1Bt2_sub" + std::to_string(page));
        expect_tidy_screen();
    }
}

}  // namespace
