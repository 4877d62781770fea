/*
 * Checks the drawing, merging and best grade of the water spirits. The odds tests script the rolls
 * and call the functions directly, while the Spirits tests press the buttons of the dungeon's
 * windows and read the stock, the labels and the requests sent. A batch is paid for at once but
 * drawn one spirit at a time, so several tests cut it short and check that the rest still arrives.
 * The number of draws so far sets the degree, which decides the lowest grade that can be drawn.
 */
#include "modes/dungeons/water/spirits.h"

#include "base/text.h"
#include "core/scenes.h"
#include "modes/dungeons/water/draw.h"
#include "modes/dungeons/water/odds.h"
#include "support/scene_test.h"

namespace {

using namespace water;
using testing::HasSubstr;

constexpr engine::Key<int> favour_count{"dun3_grcnt"};

using SpiritOdds = RuleTest;

TEST_F(SpiritOdds, EveryBandIsAsWideAsItsChanceSays) {
    for (int grade = 1; grade <= top_drawn_grade; ++grade) {
        // The conversion stops at the percent sign and so reads the first figure, the chance at
        // degree 1. One percent is 10,000,000 rolls, so 10% makes a band of 100,000,000.
        const double percent = std::stod(chance_text(grade, 1));
        EXPECT_EQ(threshold(grade, 1) - threshold(grade - 1, 1), std::lround(percent * 1e7)) << grade;
    }
}

// At degree 3 the first band belongs to grade 3. Each band keeps its place in the table and only
// the grade it stands for moves up.
TEST_F(SpiritOdds, TheDegreeShiftsTheTable) {
    for (const auto& [roll, degree, grade] : {std::tuple(100'000'000, 1, 1),
                                              {100'000'001, 1, 2},
                                              {1, 3, 3},
                                              {999'999'228, 2, 50},
                                              {999'999'229, 2, 2},
                                              {999'903'200, 10, 50}}) {
        // Degree 2 has no use for the last band, 772 rolls wide, so grade 50 ends at 1,000,000,000
        // - 772 = 999,999,228 and higher rolls go to the lowest grade, 2.
        EXPECT_EQ(grade_of_roll(roll, degree), grade) << roll;
    }
    const std::array lowest = {"10",         "10.0000781", "10.0002353", "10.0005478", "10.0011728",
                               "10.0016328", "10.0017228", "10.0017828", "10.0018128", "10.0021828"};
    // The figure in brackets is the chance at the current degree. The lowest grade gains what the
    // moved table leaves over, so its chance grows a little with the degree.
    for (int degree = 1; degree <= top_degree; ++degree) {
        EXPECT_THAT(chance_text(degree, degree), HasSubstr("(" + std::string(lowest[degree - 1]) + "%)"));
    }
    // Grade 1 can no longer be drawn at degree 2, which shows as 0%.
    EXPECT_EQ(chance_text(1, 2), "10.0% <color=#FFA400FF>(0%)</color>");
    EXPECT_EQ(chance_text(50, 10), "0.0000772% <color=#FFA400FF>(0.00226%)</color>");
}

// A top roll is followed by a check in which 0 lets it stand. The script reads: top, 0; top, 1,
// then 1 again; top, 2, then top again; 1. The third draw shows that a second top roll stands
// without another check.
TEST_F(SpiritOdds, TheTopBandStandsOneTimeInThreeAndIsRolledAgainOnlyOnce) {
    random.script({highest_roll, 0, highest_roll, 1, 1, highest_roll, 2, highest_roll, 1});
    for (const int grade : {50, 1, 50, 1}) EXPECT_EQ(roll_grade(1), grade);
}

TEST_F(SpiritOdds, OnlyListedPlayersAreFavoured) {
    keys::gameID.set("궁수");
    favour_count.set(498);
    random.script({1, 1, 1, 0, 1, 1, 1});
    EXPECT_EQ(roll_grade(1, {"남"}), 1);
    // An entry has to equal the whole name; one that merely contains it does not count.
    EXPECT_EQ(roll_grade(1, {"남, 궁수"}), 1);
    EXPECT_EQ(roll_grade(1, {"궁수"}), 50);
    EXPECT_EQ(roll_grade(1, {"궁수", "궁수"}), 1);
    EXPECT_EQ(favour_count.get(), 250);
}

TEST_F(SpiritOdds, TheDegreeFollowsTheDrawsAndNeverFalls) {
    // The marks are met exactly: 999 draws stay at degree 1 and 1000 reach 2. A stored degree
    // above what the draws give is kept, but a value outside 1 to 10 is brought back into the
    // range.
    for (const auto& [stored, draws, degree] : {std::tuple(1, 999, 1),
                                                {1, 1000, 2},
                                                {-3, 6000, 3},
                                                {1, 335'999, 9},
                                                {1, 336'000, 10},
                                                {7, 0, 7},
                                                {99, 0, 10}}) {
        keys::dungeon3_garchar_degree.set(stored);
        keys::dungeon3_garchar_cnt.set(draws);
        setGarcharDegree();
        EXPECT_EQ(keys::dungeon3_garchar_degree.get(), degree) << draws;
    }
}

class Spirits : public SceneTest {
protected:
    void open(const std::string& button) {
        enter_hub();
        tap({"open_dunMenu", "bt_gameMode5_1", "openWindow_dun3", button});
        // Throws away the requests made on the way here, so that sent reports only what the test
        // causes.
        game->requests();
    }
    std::vector<std::string> sent(const std::string& path) {
        std::vector<std::string> requests = game->requests();
        // Keeps the requests to one address and makes them readable, in the order they were sent.
        std::erase_if(requests, [&](const std::string& request) { return !request.starts_with(path); });
        for (std::string& request : requests) request = base::unescape(request);
        return requests;
    }
    static int owned() {
        int sum = 0;
        // Goes up to top_grade and not just to the highest drawn grade, so merged spirits count as
        // well.
        for (int grade = 1; grade <= top_grade; ++grade) sum += spirit_count(grade);
        return sum;
    }
};

TEST_F(Spirits, ABatchIsPaidOnceDrawnAtOneDegreeAndLogged) {
    keys::dungeon_stone(3).set(89'999);
    // One draw short of degree 2, so the batch crosses the mark. A roll of 1 would give grade 2
    // there, and eleven spirits of grade 1 prove that the whole batch keeps the degree it began
    // with.
    keys::dungeon3_garchar_cnt.set(999);
    open("openWindow_dun3_garchar");
    game->rolls(std::vector(11, 1));
    // The second press comes while the batch is running and must not be paid: 89,999 - 30,000 =
    // 59,999, as the log says.
    tap({"garcharBt1(2)", "garcharBt1(2)", "click_closeWindow_dun3_garchar2"});
    game->wait(1);
    EXPECT_EQ(spirit_count(1), 11);
    EXPECT_EQ(game->text("txt_garchar_11[10]"), "<color=#FFFFFF>물의 정령\n1등급</color>");
    expect_tidy_screen();
    const auto logs = sent("dun3_garchar_insert.php");
    ASSERT_EQ(logs.size(), 11);
    EXPECT_THAT(
        logs.back(),
        HasSubstr("dungeon3_garchar_cnt=1010&garchar_type=11&garchar_result=1&garchar_money=0&dun3_stone=59999&"));

    tap({"garcharBt1(3)"});
    EXPECT_EQ(game->text("txt_result"), "제련석이 부족합니다. (55회 뽑기)");
    EXPECT_FALSE(game->visible("win_dun3_garchar2"));
    tap({"openWin_garcharGradeHelp"});
    // 1010 draws are 10 past the mark of 1000, and the next mark, 6000, lies 5000 beyond it.
    EXPECT_THAT(game->text("txt_garcharGradeHelp2"), HasSubstr("(10/5000)"));
    expect_tidy_screen();
}

TEST_F(Spirits, ATopDrawRaisesTheBonusAndIsAnnounced) {
    // A stored degree of 0 is below the lowest; the table at the end shows the chances of degree
    // 1.
    keys::dungeon3_garchar_degree.set(0);
    open("openWindow_dun3_garchar");
    keys::ruby.set(10);
    game->rolls({999'988'300});
    tap({"bt2", "garcharBt2(1)"});
    game->wait(0.1);
    EXPECT_EQ(wallet::rubies(), 0);
    EXPECT_EQ(game->text("win_dun3_garchar/txt_dungeon3_effect_step"), "물의 정령 46등급\n최종 공격력 +8000%");
    EXPECT_THAT(sent("insert_system_chatting.php"),
                testing::ElementsAre(HasSubstr("궁수님께서+물의+던전에서+물의+정령+46등급+뽑기를+성공하였습니다.")));
    tap({"openGarcharTable"});
    EXPECT_EQ(game->text("pro[0]"), "10.0% <color=#FFA400FF>(10%)</color>");
    expect_tidy_screen();
}

TEST_F(Spirits, ABatchThatIsCutShortIsStillDrawnInFull) {
    keys::dungeon3_gquorvel_ticket.set(150);
    keys::dungeon3_garchar_cnt.set(950);
    open("openWindow_dun3_garchar");
    tap({"bt3", "garcharBt3(3)"});
    // Proves that the batch is still running, as otherwise closing the window would cut nothing
    // short.
    ASSERT_LT(owned(), 55);
    tap({"closeWindow_dun3_garchar"});
    EXPECT_EQ(owned(), 55);
    // 950 + 55 = 1005 draws, so the spirits drawn on closing were counted too.
    EXPECT_EQ(draw_degree(), 2);

    // The same is tried by leaving the scene and then by restarting the game. Each batch costs 50
    // tickets, so the 150 end at 0.
    tap({"openWindow_dun3_garchar", "garcharBt3(3)"});
    game->load(core::scenes::element_dungeon_menu);
    EXPECT_EQ(owned(), 110);

    tap({"openWindow_dun3", "openWindow_dun3_garchar", "bt3", "garcharBt3(3)"});
    restart();
    EXPECT_EQ(owned(), 165);
    EXPECT_EQ(keys::dungeon3_gquorvel_ticket.get(), 0);
}

TEST_F(Spirits, WhatAKilledGameStillOwedIsDrawnOnceAtTheNextVisit) {
    keys::dungeon3_gquorvel_ticket.set(50);
    keys::dungeon3_garchar_cnt.set(950);
    enter_hub();
    // With no screen to finish the batch, this is the save that a kill leaves.
    pay(2, batch_sizes.back());
    // One of the 55 is drawn before the restart, so 54 are still owed in the save.
    draw_owed_spirit();
    restart();
    enter_hub();
    ASSERT_EQ(owned(), 1);

    // The first visit draws the 54, and the second must find nothing left to draw.
    for (int visit = 1; visit <= 2; ++visit) {
        game->load(core::scenes::element_dungeon_menu);
        game->step(3);
        EXPECT_EQ(owned(), 55);
    }
    EXPECT_EQ(draw_degree(), 2);
    // The logs of the late draws still name the batch of 55 and the way it was paid.
    EXPECT_THAT(sent("dun3_garchar_insert.php"),
                testing::AllOf(testing::SizeIs(54), testing::Each(testing::ContainsRegex("type=55&.*money=2&"))));
}

TEST_F(Spirits, MergingTakesEveryFullFiveUpToTheLastGrade) {
    // 14 holds two full fives, so one press makes two of grade 2 and leaves 4. The second press
    // finds too few and only sounds the alert.
    keys::dungeon3_effect(1).set(14);
    keys::dungeon3_effect(51).set(10);
    open("openWin_dun3_item_list");
    tap({"mydun3item_merge[0]", "mydun3item_merge[0]"});
    EXPECT_TRUE(heard("effect_sound_alert"));
    EXPECT_EQ(game->text("mydun3item[0]"), "4 / 5");
    EXPECT_EQ(game->text("mydun3item[1]"), "2 / 5");
    EXPECT_EQ(keys::dungeon3_effect_step.get(), 51);

    // The button's index is the grade less one, so 50 merges grade 51: ten of them become two of
    // the last grade, 52.
    tap({"mydun3item_merge[50]"});
    EXPECT_EQ(game->text("win_dun3_item_list/txt_dungeon3_effect_step"), "물의 정령 52등급\n최종 공격력 +90000%");
    EXPECT_THAT(sent("insert_system_chatting.php"), testing::ElementsAre(HasSubstr("52등급+2개+제작에")));
    expect_tidy_screen();
}

TEST_F(Spirits, OpeningTheWindowFindsALowerSpiritWhenTheStoredBestIsNotOwned) {
    // Grade 12 is stored as the best but none is owned, so the window has to search for the
    // highest grade that is, here 3.
    keys::dungeon3_effect_step.set(12);
    keys::dungeon3_effect(3).set(1);
    open("openWindow_dun3_qus_rule");
    EXPECT_EQ(game->text("win_dun3/txt_dungeon3_effect_step"), "물의 정령 3등급\n최종 공격력 +15%");
    expect_tidy_screen();
}

}  // namespace
