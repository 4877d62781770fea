/*
 * Plays the ranking boards through the game's screen and compares the requests sent with the texts
 * shown. Scripted replies stand in for the server where a test needs broken or unusual rows;
 * elsewhere the local server answers. Since reading the requests also empties the list, a test
 * reads them once to clear what the scene sent at its start, then acts, then reads again.
 */
#include "core/request.h"
#include "engine/scene.h"
#include "menu/progress_board.h"
#include "menu/ranking_window.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Boards : public SceneTest {
protected:
    // The open tab is a static that outlives the scene, so a test that changes it would otherwise
    // pass it on to the next one.
    ~Boards() override { menu::TabControler4::nowTab = 1; }

    // The endpoints asked since the last call, apart from the chat's and the offer wall's.
    std::vector<std::string> paths() {
        std::vector<std::string> asked;
        for (const std::string& request : game->requests()) {
            if (request.starts_with("chatting") || request.starts_with("GetIcon")) continue;
            // "allow_rank_select3.php?id=a" becomes "allow_rank_select3"; a request without ".php"
            // stays whole.
            asked.push_back(request.substr(0, request.find(".php")));
        }
        return asked;
    }

    void show_tower_board() {
        engine::Scene& scene = *game->runtime().scene();
        // Mounts the board directly instead of tapping to it; the steps that follow let its
        // loading finish.
        scene.add<menu::top_rankControler>(scene.mount("menu/ProgressBoard.qml"), menu::tower_board).root().show();
        game->step(5);
    }
};

TEST_F(Boards, ReportsGoOutAtTheStartOfTheSceneThenEveryFewMinutesAndAtExit) {
    keys::fever_go_on.set(0);
    // This key is reversed: the stored 0 goes out as tank=1 in the report below.
    keys::isBuyed_tank.set(0);
    keys::tab2_intNowLv(3).set(7);
    enter_play();
    game->step();
    EXPECT_THAT(game->requests(), testing::Contains(testing::HasSubstr("girl1=0&girl2=0&tank=1&fly=0&girl1_lv=7")));
    game->wait(129);
    EXPECT_THAT(paths(), IsEmpty());
    // The first 129 seconds stay silent, and 231 seconds after the start all five reports have
    // gone out, in this order.
    game->wait(102);
    EXPECT_THAT(paths(),
                ElementsAre("quorvel_allow_rank_insert", "quorvel_allow_rank_insert2", "quorvel_allow_rank_insert3",
                            "quorvel_insert_trackingInfo2", "quorvel_insert_petinfo"));
    game->back();
    game->tap("bt_popup_exit_ok");
    EXPECT_EQ(paths().size(), 3u);
}

TEST_F(Boards, TheFirstOpeningRunsTheWholeChainOfTheRememberedTab) {
    menu::TabControler4::nowTab = 3;
    enter_play();
    game->step();
    // Drops the reports of the scene's start, so the list below holds only what opening the window
    // asks for.
    paths();
    keys::allow_Lv.set(240);
    tap({"bt_game4"});
    game->step(3);
    // The player's own score goes up before the two boards are asked for, so what comes back can
    // already include it.
    EXPECT_THAT(paths(), ElementsAre("quorvel_allow_rank_insert3", "allow_rank_select3", "allow_my_rank_select3"));
    EXPECT_TRUE(game->visible("window_tab3"));
    EXPECT_EQ(game->text("txt_rank_id3[0]"), "궁수");
    EXPECT_EQ(game->text("txt_my_rank_no3"), "1");
    expect_tidy_screen();

    game->network(false);
    tap({"window1Bt1"});
    EXPECT_TRUE(game->visible("window_tab1"));
    EXPECT_THAT(paths(), IsEmpty());
}

TEST_F(Boards, BadRepliesFillWhatFitsAndChangeNothingElse) {
    enter_play();
    const auto load = [this](const std::string& board, const std::string& own) {
        // The replies must be in place before the tap, which starts the load.
        game->reply("allow_rank_select2.php", board);
        game->reply("allow_my_rank_select2.php", own);
        tap({"window1Bt2"});
        game->step(3);
    };
    tap({"bt_game4"});
    std::string overlong;
    // The blank line after each row must not count as a row: index 49 has to show rank 50.
    for (int rank = 1; rank <= 500; ++rank) overlong += std::to_string(rank) + "," + std::string(3000, 'x') + ",5\n\n";
    load(overlong, "17,abc,120");
    EXPECT_EQ(game->text("txt_rank_no2[49]"), "50");
    expect_tidy_screen();

    load("1,abc,350\n2,def\n3,ghi,348\n", "18,abc,121");
    EXPECT_EQ(game->text("txt_rank_quorvel[0]"), "350");
    // Row 2 lacks its score, so reading stops there and the third line keeps the 5 of the load
    // before. The player's own line is read apart and still changes to 18.
    EXPECT_EQ(game->text("txt_rank_quorvel[2]"), "5");
    EXPECT_EQ(game->text("txt_my_rank_no2"), "18");

    // An empty board leaves the old rows, and an own line without a name is refused whole, so 18
    // stays.
    load("", "19,,122");
    EXPECT_EQ(game->text("txt_rank_id2[0]"), "abc");
    EXPECT_EQ(game->text("txt_my_rank_no2"), "18");
}

TEST_F(Boards, TheTowerBoardLoadsWhateverTheModeAndNamesTheTowers) {
    enter_hub();
    ASSERT_EQ(keys::mode_now.get(), 2);
    // The floor shown is one less than the number sent: 50 gives 49 and 4001 gives 4000. Past 4000
    // the next tower counts from 1 again, so 4002 gives its floor 1. A score that is no number
    // keeps the name but ends the list, which hides row 5.
    game->reply("allow_boss_all_rank_select.php", "1, abc ,4002\n2,def, 4001\n3,ghi,50\n4,jkl,x\n5,mno,2");
    game->reply("allow_boss_my_rank_select.php", "12,300");
    show_tower_board();
    EXPECT_EQ(game->text("Contents_name[0]"), "abc");
    EXPECT_EQ(game->text("Contents_stage[0]"), "<color=#9DFF00FF>마왕의 탑 1층</color>");
    EXPECT_EQ(game->text("Contents_stage[1]"), "무한의 탑 4000층");
    EXPECT_EQ(game->text("Contents_stage[2]"), "무한의 탑 49층");
    EXPECT_EQ(game->text("Contents_name[3]"), "jkl");
    EXPECT_FALSE(game->visible("Contents_name[4]"));
    EXPECT_EQ(game->text("myRank"), "12위");
    EXPECT_EQ(game->text("myStage"), "벨코르의 탑 299층");
}

TEST_F(Boards, TheStageBoardKeepsANameFullOfSeparatorsInItsOwnRow) {
    enter_play();
    EXPECT_FALSE(game->visible("getRank"));
    // Taking out the inner [line**] joins the rest into another [line**], which has to go too. The
    // typed comma turns into a full-width one, so it can't split the row.
    keys::gameID.set("<b>a,[line[line**]**]b[comma**]");
    core::Request("insert_myRank.php").id().add("diamond", 1).add("mode1_stage", 6000).key(1).send();
    tap({"setMode(1)"});
    game->wait(1);
    tap({"getRank"});
    EXPECT_EQ(game->text("Contents_name[0]"), "<b>a，b");
    EXPECT_EQ(game->text("Contents_stage[0]"), "스테이지 6000");
    EXPECT_EQ(game->text("myRank"), "1위");
}

}  // namespace
