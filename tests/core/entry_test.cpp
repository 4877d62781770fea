/*
 * Covers the way into the game, from the title's version and event checks through both
 * registration screens to the hub's entries, links and update reward. Tests give a script a fixed
 * reply or let the local server answer, tap widgets, and then read the scene, the texts and the
 * saved keys. restart() begins a new game on the same save, which shows what was really kept.
 */
#include "core/nickname.h"
#include "local_server/server.h"
#include "services/platform.h"
#include "support/scene_test.h"

namespace {

namespace scenes = core::scenes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Title = SceneTest;
using Registration = SceneTest;

TEST_F(Title, LeadsOnOnlyWhenTheServerAcceptsTheVersion) {
    EXPECT_FALSE(game->platform().device.screen_kept_awake);
    game->start();
    EXPECT_TRUE(game->platform().device.screen_kept_awake);
    expect_tidy_screen();
    // A failed request, an empty reply, a page of HTML and another version all hold the player at
    // the title. The version comes last, so that the update notice is looked for right after it.
    for (const auto& reply : {std::optional<std::string>(), {""}, {"<html>"}, {"524"}}) {
        game->reply("quorvel_chk_store_version.php", reply);
        tap({"obj_bg"});
        EXPECT_EQ(game->scene(), scenes::title);
    }
    EXPECT_TRUE(game->visible("inter_update_window"));
    // The notice leaves the title live: a tap on it asks again, and leads on once the release is taken back.
    tap({"obj_bg"});
    EXPECT_EQ(game->scene(), scenes::title);
    game->reply("quorvel_chk_store_version.php", "523");
    tap({"obj_bg"});
    EXPECT_EQ(game->scene(), scenes::registration);

    restart();
    game->reply("quorvel_chk_store_version.php", "523\n");
    game->network(false);
    game->start();
    tap({"obj_bg"});
    // Without a network the tap sends nothing at all, and the same screen must still work once the
    // network is back.
    EXPECT_THAT(game->requests(), IsEmpty());
    game->network(true);
    tap({"obj_bg"});
    EXPECT_EQ(game->scene(), scenes::registration);
}

TEST_F(Title, OnlyAnEventTextOrZeroChangesTheEvent) {
    // Starts the game again for each reply so that the title asks anew. The returned flag lives in
    // the save, so it carries over from one call to the next.
    const auto event_after = [this](const std::optional<std::string>& reply) {
        game->reply("quorvel_chk_event.php", reply);
        game->start();
        game->step();
        return keys::isEvent_1p1.get();
    };
    EXPECT_EQ(event_after("1/1~1/7"), 1);
    EXPECT_EQ(game->text("txt_Event_1p1"), "1/1~1/7");
    // None of these is an event text, so the event runs on as it did.
    const std::optional<std::string> no_event_texts[] = {
        std::nullopt, "", "true", "523", "0,7", "<html>502</html>", "1/1~\n1/7", std::string(21, 'x')};
    for (const auto& reply : no_event_texts) EXPECT_EQ(event_after(reply), 1) << reply.value_or("(failed)");
    // A bad reply taken for an event would leave the flag at 1 too, so only the saved text shows
    // that it was ignored.
    EXPECT_EQ(keys::isEvent_per.get(), "1/1~1/7");
    EXPECT_EQ(event_after("0\n"), 0);
    // Fifteen characters but 25 bytes once trimmed, so a limit on length has to count characters.
    EXPECT_EQ(event_after(" 설날 1+1 이벤트 ~2/1\n"), 1);
    EXPECT_EQ(keys::isEvent_per.get(), "설날 1+1 이벤트 ~2/1");
}

TEST_F(Registration, TheFilterRunsInOrder) {
    // Blanks go first, including the wide one and the line break. Otherwise a word split by them
    // would slip past the replacement.
    EXPECT_EQ(core::clean_nickname("\u3000개 새\n끼 "), "개아이");
    EXPECT_EQ(core::clean_nickname("젖탱이"), "슴가이");
    game->platform().settings.filtered_name = "홍길동";
    // The filtered name is replaced inside a longer one, and the rest of the nickname stays.
    EXPECT_EQ(core::clean_nickname("홍길동2"), "제작자2");
}

TEST_F(Registration, RefusesUntilANameIsFreeAndThenKeepsIt) {
    // Registers the name with the local server beforehand, so that the last refusal below comes
    // from a real duplicate.
    game->server().answer("/quorvel_insertID.php?id=taken");
    game->start();
    tap({"bt_start"});
    // The first name has nine characters as typed and is still refused for having ten or more, so
    // the length is measured after the filter has replaced words.
    const std::pair<const char*, const char*> refusals[] = {{"가나다라마바사창년", "10글자 이상"},
                                                            {"a=b", "사용할 수 없는 문자"},
                                                            {" ", "닉네임을 입력하세요."},
                                                            {"taken", "중복된"}};
    for (const auto& [typed, message] : refusals) {
        game->type("gameIdText", typed);
        tap({"gameLogin"});
        EXPECT_THAT(game->text("txt_message"), HasSubstr(message));
        expect_tidy_screen();
    }
    // Ten characters as typed, but nine without the blank, which is short enough.
    game->type("gameIdText", "가나다 라마바사아+");
    game->reply("quorvel_allow_login.php", "false\n");
    tap({"gameLogin"});
    EXPECT_EQ(game->text("txt_message"), "닉네임 생성에 실패하였습니다.");
    // A refused login must not mark the player as registered. The same name then goes through on
    // the second try.
    EXPECT_FALSE(keys::isLogined.exists());

    game->let_server_answer("quorvel_allow_login.php");
    tap({"gameLogin"});
    EXPECT_EQ(game->scene(), scenes::hub);
    EXPECT_FALSE(game->visible("bt_update_reward"));
    restart();
    // The other name is not used, because the first one is already in the save.
    enter_hub("another");
    EXPECT_EQ(keys::gameID.get(), "가나다라마바사아+");
}

TEST_F(Registration, TheOlderScreenChecksNamesToo) {
    game->load(scenes::old_registration);
    game->type("gameIdText", "a&b=<b>");
    tap({"gameLogin"});
    // A forbidden name is stopped before anything is sent to the server.
    EXPECT_THAT(game->requests(), IsEmpty());
    game->type("gameIdText", " a b ");
    tap({"gameLogin"});
    EXPECT_EQ(keys::gameID.get(), "ab");
    EXPECT_EQ(game->scene(), scenes::registration);
}

class ModeEntries : public SceneTest {
protected:
    // The entries are offered once their scenes exist, whatever is in them.
    ModeEntries() {
        // Empty builders are enough. They are added in the constructor, so they are in place
        // before a test enters the hub.
        for (const int scene : {scenes::arena, scenes::tower_menu, scenes::damage_contest})
            game->runtime().add_to_scene(scene, [](engine::Scene&) {});
    }
};

TEST_F(ModeEntries, TheArenaCostsAKeyOnlyWhenItOpens) {
    enter_hub();
    expect_tidy_screen();
    // The server's answer decides the message, and neither refusal may open the arena or take one
    // of the 250 keys.
    const std::pair<const char*, const char*> refusals[] = {{"1", "금요일"}, {"0\n", "서버부하"}};
    for (const auto& [reply, message] : refusals) {
        game->reply("pvp_timeChk.php", reply);
        tap({"bt_gameMode2"});
        EXPECT_THAT(game->text("alertMessage_message"), HasSubstr(message));
        tap({"alertMessage_okBt"});
    }
    EXPECT_THAT(game->links(), IsEmpty());
    EXPECT_EQ(game->text("txt_pvp_key"), "250");

    game->let_server_answer("pvp_timeChk.php");
    // With a server that agrees, an empty key count is what stops the player, and a box of its own
    // says so.
    keys::pvp_key.set(0);
    tap({"bt_gameMode2"});
    EXPECT_TRUE(game->visible("loading_box_key"));
    game->network(false);
    tap({"bt_gameMode3"});
    EXPECT_TRUE(game->visible("loading_box_internet"));
    EXPECT_EQ(game->scene(), scenes::hub);
}

TEST_F(ModeEntries, ADoublePressInTheSideMenuSpendsOneKeyAndTheHubFindsItsWayBack) {
    enter_play();
    tap({"open_menuWin"});
    expect_tidy_screen();
    const engine::Widget entry = game->runtime().scene()->widget("pvp_mode");
    ASSERT_TRUE(entry.visible());
    // The results are dropped on purpose: reading empties both records, so the counts below cover
    // only the two presses.
    game->requests();
    game->sounds();
    // No step is asked for between the presses, so the second comes before the arena has replaced
    // the scene. One sound, one request and 249 keys show that it did nothing.
    for (int press = 0; press < 2; ++press) {
        game->press({-342, 40});
        game->release();
    }
    game->step(2);
    EXPECT_EQ(game->scene(), scenes::arena);
    EXPECT_THAT(game->sounds(), testing::Contains("effect_sound_button").Times(1));
    EXPECT_THAT(game->requests(), testing::Contains(testing::StartsWith("pvp_timeChk.php")).Times(1));
    EXPECT_EQ(keys::pvp_key.get(), 249);
    EXPECT_EQ(keys::mode_now.get(), 3);

    // The saved mode is still the arena's, and the hub's first entry must lead back to normal play
    // all the same.
    game->load(scenes::hub);
    tap({"bt_gameMode1"});
    EXPECT_TRUE(game->visible("target"));
}

TEST_F(ModeEntries, LinksOpenOnlyWhenTheyAreSetAndElseSaySo) {
    game->platform().settings.forum_page = "https://forum.invalid/q";
    keys::forum_cnt(3).set(4);
    keys::forum_cnt(4).set(3);
    enter_hub();
    const std::vector<std::vector<std::string>> unset_links = {{"reviewBt", "alertMessage_okBt"}, {"bt_sub1_recBt"}};
    for (const auto& taps : unset_links) {
        for (const std::string& name : taps) tap({name});
        EXPECT_TRUE(game->visible("link_notice")) << taps.front();
        // The notice has to go away by itself within three seconds.
        game->wait(3);
        EXPECT_FALSE(game->visible("link_notice"));
    }
    tap({"bt_sub2_cafeBt", "alertMessage_okBt"});
    EXPECT_FALSE(game->visible("link_notice"));
    EXPECT_THAT(game->links(), ElementsAre("https://forum.invalid/q"));
    // Only the third counter is reset; the fourth keeps its 3.
    EXPECT_EQ(keys::forum_cnt(3).get(), 0);
    EXPECT_EQ(keys::forum_cnt(4).get(), 3);
}

TEST_F(ModeEntries, AnOldHandGetsTheUpdateRewardOnceAndReadsThePages) {
    // A login flag and a name in the save make this a returning player, who reaches the hub
    // without registering.
    keys::isLogined.set(1);
    keys::gameID.set("고참");
    keys::quorvel_step.set(45);
    keys::pet1_cnt(7).set(2);
    enter_hub();
    tap({"bt_update_reward", "bt_updateWinOk"});
    EXPECT_EQ(wallet::diamonds(), 250'000);
    EXPECT_FALSE(game->visible("bt_update_reward"));

    tap({"bt_sub4_myPowerBt", "left_click", "right_click"});
    EXPECT_EQ(game->text("txt_MyQuorvelStep"), "나의 전직단계 : 신화각성 +5단계");
    EXPECT_EQ(game->text("txt_MydraStep"), "나의 드래곤 : 에픽신화 +2단계");
    // Page 2 after one tap left and one right shows that the left arrow stops at page 1. Going
    // round to page 4 would have ended on page 1.
    EXPECT_EQ(game->text("txt_pageNum"), "2/4");
    expect_tidy_screen();
    tap({"close_window", "bt_sub4_myPowerBt"});
    // Opening the window again starts from the first page instead of the one left behind.
    EXPECT_EQ(game->text("txt_nowPage"), "페이지1");
}

}  // namespace
