/*
 * Plays whole duels in the arena against the local server or scripted opponents, and checks
 * results, points, keys, rewards and stored records. Entering the arena starts the first duel, and
 * the go button starts the next. The fixture waits for the reward window and reports who won.
 * Replies can be replaced, failed or held back, which lets the tests catch a fight that is started
 * twice or a key that is charged wrongly. Most expected numbers follow from a new player's 250
 * keys and 500 life.
 */
#include <fmt/core.h>

#include "base/text.h"
#include "engine/audio.h"
#include "local_server/server.h"
#include "modes/arena/hitbox.h"
#include "modes/arena/result_upload.h"
#include "modes/arena/rewards.h"
#include "player/equipment.h"
#include "player/relics.h"
#include "support/scene_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* own_record = "allow_rank_myPvpInfo_2.php";
constexpr const char* opponent = "quorvel_allow_rank_enemyPvpInfo6_8-2-8.php";
constexpr const char* upload = "quorvel_allow_rank_myPvpInfoSetInsert14.php";
constexpr const char* reward = "quorvel_pvp_get_reward.php";

// Fills the long record of an opponent with fixed values except for four fields: the first is the
// name, the second the degree, the fifth the life and the twelfth the attack.
std::string enemy_reply(int hp, int attack, const std::string& id = "적", int degree = 1) {
    return fmt::format("{},{},0,9,{},0,0,0,1,0,0,{},0,0,0,0,0,0,0,0,0,0,0,0,0,true,false,0,0,0,0,0,0,0,0,0", id, degree,
                       hp, attack);
}

// While it lives, the requests to one endpoint wait for `release`.
class SlowEndpoint {
public:
    // The transport in use is looked up before the gate is built, so the gate passes requests on
    // to the real one and not to itself.
    explicit SlowEndpoint(const std::string& path) : gate_(engine::Transport::current(), path) {}

    void release() {
        // The list is emptied before anything is sent, because an answer may cause new requests,
        // which would change the list during the loop. They go straight to the real transport,
        // since the gate's own get would hold them again. Later requests to the endpoint are still
        // held.
        for (auto& [url, done] : std::exchange(gate_.held, {})) gate_.next.get(url, done);
    }

private:
    struct Gate : engine::Transport {
        Gate(engine::Transport& real, std::string slow) : next(real), path(std::move(slow)) {}
        void get(const std::string& url, std::function<void(engine::Reply)> done) override {
            // Other endpoints pass at once, so only the chosen one is slow.
            if (url.find(path) == std::string::npos) return next.get(url, std::move(done));
            held.emplace_back(url, std::move(done));
        }

        engine::Transport& next;
        std::string path;
        std::vector<std::pair<std::string, std::function<void(engine::Reply)>>> held;
    } gate_;
};

class Arena : public SceneTest {
protected:
    void enter_arena() {
        enter_hub();
        tap({"bt_gameMode2"});
        game->step(3);
        ASSERT_EQ(game->scene(), core::scenes::arena);
    }

    // Whether the hero won.
    bool await_result() {
        // Gives up after twelve seconds. The result is then false, the same as for a lost duel, so
        // a test that expects a loss should check something else as well.
        for (int second = 0; second < 12 && !game->visible("RewardWindow"); ++second) game->wait(1);
        game->step(6);
        return game->visible("pvp_win_window");
    }

    // As the game of that player would, with the statistics now in the store.
    void upload_as(const std::string& id, int points) {
        const std::string own = keys::gameID.get();
        keys::gameID.set(id);
        keys::myInfo_PVPpoint.set(points);
        arena::result_upload(arena::HeroTotals::from_store()).send();
        // Only the name is put back. The points stay in the store, and a test that needs others
        // must set them afterwards.
        keys::gameID.set(own);
    }

    float hero_life() { return game->runtime().scene()->widget("me_attacked/enery_Bar").value(); }
};

TEST_F(Arena, ANewPlayerBothWinsAndLosesAgainstTheRivals) {
    enter_arena();
    int wins = 0;
    int best_degree = 0;
    for (int duel = 0; duel < 12; ++duel) {
        // Entering the arena has already started the first duel, so twelve duels need eleven taps
        // and leave 250 - 12 = 238 keys.
        if (duel > 0) tap({"pvp_go_bt"});
        wins += await_result();
        // Keeps the highest degree seen, because a later loss can take points away and lower it
        // again.
        best_degree = std::max(best_degree, keys::myInfo_PVPdegree.get());
        expect_tidy_screen();
    }
    EXPECT_GT(wins, 6);
    EXPECT_LT(wins, 12);
    EXPECT_EQ(game->text("txt_pvp_key"), "238");
    EXPECT_GT(best_degree, 1);
    tap({"pvp_quit_bt"});
    EXPECT_EQ(game->scene(), core::scenes::play);
}

TEST_F(Arena, AStrongHeroReachesTheLastDegree) {
    enter_hub();
    for (int piece = 1; piece <= 6; ++piece) player::set_equipment_level(piece, 25);
    for (int grade = player::relic::C; grade <= player::relic::SS; ++grade) {
        player::add_relic_set(grade, player::relic_grade(grade).cap);
    }
    keys::quorvel_step.set(80);
    keys::isBuyed_pvp(1).set(1);
    // Writes the record under the player's own name, 20 points short of the last degree, so the
    // wins of the next minute have to carry it over.
    upload_as("궁수", arena::degree_threshold(21) - 20);
    tap({"bt_gameMode2"});
    game->wait(60);
    EXPECT_EQ(keys::myInfo_PVPdegree.get(), 21);
    EXPECT_TRUE(game->visible("level_mark_my[20]"));
}

TEST_F(Arena, AKillCountsForTheMissionsATimeOutDoesNotAndALossCostsPoints) {
    // An opponent with 12 life falls quickly and, with no attack, can't win.
    game->reply(opponent, enemy_reply(12, 0));
    enter_arena();
    // The reward of 3 still fits and leaves room for one more diamond, so the next win pays only 1
    // and says why.
    keys::diamond.set(INT_MAX - 4);
    EXPECT_TRUE(await_result());
    EXPECT_EQ(game->text("gameRewardDia"), "+3개 (2147483646)");
    EXPECT_THAT(game->requests(),
                Contains(HasSubstr("&pvp_degree=1&pvp_point=5&def_max=0&hp_max=500&speed_attack=1&pvp_avoid=0&")));

    // Too much life to be shot down in time: the duel runs out and is won, with 5 more points. The
    // kill mission stays at 1.
    game->reply(opponent, enemy_reply(1000, 0));
    tap({"pvp_go_bt"});
    EXPECT_TRUE(await_result());
    EXPECT_EQ(game->text("txt_my_rank_point"), "10");
    EXPECT_EQ(keys::diamond.get(), INT_MAX);
    EXPECT_EQ(game->text("gameRewardDia"), "+1개 (2147483647)\n(보석 보유 한도에 도달해 일부만 받았습니다)");
    EXPECT_EQ(keys::mission_cnt_now(9).get(), 1);

    // Two hits of 250 use up the hero's 500 life. The loss takes the points from 10 back to 5.
    game->reply(opponent, enemy_reply(1000, 250));
    tap({"pvp_go_bt"});
    EXPECT_FALSE(await_result());
    EXPECT_EQ(game->text("gameRewardScore"), "-5점");
    EXPECT_EQ(keys::myInfo_PVPpoint.get(), 5);
}

TEST_F(Arena, DegreesBeyondTheMarksShowNoneAndTheDuelGoesOn) {
    game->reply(own_record, "5,100,3,0");
    game->reply(opponent, enemy_reply(12, 0, "적", 21));
    enter_arena();
    EXPECT_TRUE(await_result());
    EXPECT_FALSE(game->visible("pvp_box_internet"));
    // Marks count from 0, so degree 5 lights index 4 and degree 21 index 20.
    for (const char* shown : {"level_mark_my[4]", "level_mark_enemy[20]"}) EXPECT_TRUE(game->visible(shown)) << shown;

    const struct {
        int own, enemy;
        // The text of the points won. Degrees without a mark must still give a result, up to
        // INT_MAX, where adding one would overflow.
        const char* won;
    } duels[] = {{22, 0, "+5점"}, {0, 40, "+20점"}, {0, INT_MAX, "+20점"}};
    for (const auto& [own, enemy, won] : duels) {
        game->reply(own_record, fmt::format("{},100,3,0", own));
        game->reply(opponent, enemy_reply(12, 0, "적", enemy));
        tap({"pvp_go_bt"});
        EXPECT_TRUE(await_result()) << own;
        // The odd degree is stored as it came and not forced into the range of the marks.
        EXPECT_EQ(keys::myInfo_PVPdegree.get(), own);
        EXPECT_EQ(keys::enemyInfo_PVPdegree.get(), enemy);
        EXPECT_EQ(game->text("gameRewardScore"), won) << own;
        for (const char* mark : {"level_mark_my[4]", "level_mark_enemy[20]"}) EXPECT_FALSE(game->visible(mark)) << own;
        expect_tidy_screen();
    }
}

TEST_F(Arena, ABadServerCostsNoKeyAndLeavesAWayOn) {
    // Each endpoint fails in three ways: no answer, a record that can't be read in full, and a
    // negative degree.
    const std::pair<const char*, engine::Reply> faults[] = {
        {own_record, std::nullopt}, {own_record, "7,900,3,x"},  {own_record, "-1,900,3,0"},
        {opponent, std::nullopt},   {opponent, "적,9,1,1,500"}, {opponent, enemy_reply(12, 0, "적", -1)}};
    // Fails the first load too, so no duel starts on entry and the count of keys is still
    // untouched when the loop begins.
    game->reply(own_record, std::nullopt);
    enter_arena();
    for (const auto& [path, reply] : faults) {
        game->reply(path, reply);
        tap({"pvp_go_bt"});
        game->step(3);
        EXPECT_TRUE(game->visible("pvp_box_internet") && game->visible("pvp_quit_bt"));
        EXPECT_EQ(keys::pvp_key.get(), 250);
        // The 7 comes from the record whose last field is unreadable: a bad record must not be
        // stored in part.
        EXPECT_NE(keys::myInfo_PVPdegree.get(), 7);
        EXPECT_FALSE(keys::enemyInfo_PVPdegree.exists());
        // Gives the endpoint back to the server, so the next round tests one fault at a time.
        game->let_server_answer(path);
    }
    expect_tidy_screen();
    // The last key still buys a duel, and only the try after it brings up the box.
    keys::pvp_key.set(1);
    tap({"pvp_go_bt"});
    await_result();
    tap({"pvp_go_bt"});
    EXPECT_TRUE(game->visible("pvp_box_key"));
    EXPECT_EQ(keys::pvp_key.get(), 0);
}

TEST_F(Arena, TheWatchdogReusesTheKeyOfAStalledFightAndSoDoesLeaving) {
    keys::isBuyed_pvp(1).set(1);
    game->reply(opponent, enemy_reply(1000, 50));
    SlowEndpoint slow(opponent);
    enter_arena();
    // Long enough for the watchdog to start the stalled fight again, but still only one key is
    // gone.
    game->wait(25);
    EXPECT_EQ(keys::pvp_key.get(), 249);

    slow.release();
    game->wait(5);
    // Each hit of 50 takes a tenth of the 500 life, so four hits leave 0.6. If each held request
    // had brought its own opponent, the life would be lower.
    EXPECT_NEAR(hero_life(), 0.6, 0.001) << "one opponent, shooting once a second";
    game->wait(7);
    EXPECT_EQ(keys::pvp_key.get(), 248);
    // The next fight has taken its key, but its opponent is held back by the gate again. Leaving
    // before it begins returns the key, from 248 to 249.
    tap({"pvp_move_home_bt5"});
    EXPECT_EQ(keys::pvp_key.get(), 249);
}

TEST_F(Arena, ALateUploadStartsNoSecondFight) {
    keys::isBuyed_pvp(2).set(1);
    game->reply(opponent, enemy_reply(1000, 0));
    SlowEndpoint slow(upload);
    enter_arena();
    game->wait(12);
    tap({"pvp_go_bt"});
    EXPECT_EQ(keys::pvp_key.get(), 249) << "the go button is dead while the fight is automatic";
    game->wait(10);
    slow.release();
    game->wait(1);
    // Two fights have taken two keys. Had the late answer started another one, 247 would be left.
    EXPECT_EQ(keys::pvp_key.get(), 248);
}

TEST_F(Arena, TheAngelHealsEvenAfterSlowReplies) {
    for (const auto& key : {keys::isBuyed_engel, keys::engel_cooltime, keys::engel_power}) key.set(1);
    game->reply(opponent, enemy_reply(1000, 50));
    SlowEndpoint slow(opponent);
    enter_arena();
    game->wait(3);
    slow.release();
    game->wait(5.2);
    EXPECT_TRUE(game->visible("obj_effect_engel"));
    // The same attack leaves 0.6 after five seconds in the watchdog's test, so 0.7 here shows the
    // healing.
    EXPECT_NEAR(hero_life(), 0.7, 0.001);
}

TEST_F(Arena, ABarredPlayerLeavesInSilenceAndHomeRestoresTheMode) {
    // The 1 in the last field bars the player.
    game->reply(own_record, "1,0,61,1");
    enter_arena();
    await_result();
    tap({"pvp_go_bt"});
    EXPECT_EQ(game->scene(), core::scenes::play);
    // Leaving this way must also stop the arena's music, or it would go on looping in the next
    // scene.
    for (const char* tune : {"bgm_sound_pvp1", "bgm_sound_pvp2"})
        EXPECT_FALSE(engine::Audio::current().is_looping(tune));

    tap({"open_menuWin", "pvp_mode", "pvp_move_home_bt5"});
    EXPECT_EQ(game->scene(), core::scenes::hub);
    EXPECT_EQ(keys::mode_now.get(), 2);
}

TEST_F(Arena, APlayerMeetsAnothersUploadInHisOwnUnit) {
    const std::string other = "<b>라이벌</b>";
    enter_hub();
    keys::ReDataType.set(1);
    keys::quorvel_HP_max.set(1'234'567);
    // Sent while the store is set to the other unit, which is switched back before the duel, so
    // the reader has to convert. The life arrives rounded to three digits: 1234567 becomes
    // 1230000.
    upload_as(other, 5);
    keys::ReDataType.set(0);
    tap({"bt_gameMode2"});
    await_result();
    tap({"pvp_go_bt"});
    game->step(6);
    EXPECT_EQ(game->text("enemyId"), other);
    // With markup off, the tags in the name are shown as typed and don't style the text.
    EXPECT_EQ(game->runtime().scene()->widget("enemyId").number("markup"), 0);
    EXPECT_EQ(game->text("txt_enemy_hp"), "1230000 (HP)");
}

TEST_F(Arena, TheGradeTableTellsTheServersThresholds) {
    enter_hub();
    for (int degree = 2; degree <= arena::top_degree; ++degree) {
        // Tests both sides of each step: exactly at the threshold the server answers with that
        // degree, and one point below it with the degree before.
        for (const int short_by : {0, 1}) {
            upload_as("a", arena::degree_threshold(degree) - short_by);
            EXPECT_THAT(game->server().answer(fmt::format("/{}?id=a", own_record)).body,
                        StartsWith(fmt::format("{},", degree - short_by)));
        }
    }
}

TEST_F(Arena, TheWeeklyRewardIsPaidOnceAWeek) {
    // A Friday evening. An hour and a second later it is Saturday and a new week, so the reward
    // can be had again.
    game->date("2027-01-08 23:00:00");
    enter_arena();
    await_result();
    keys::diamond.set(0);
    tap({"pvp_reward_info_bt4", "alertMessage_okBt", "pvp_reward_info_bt4"});
    EXPECT_THAT(game->text("alertMessage_message"), HasSubstr("이미 받으셨습니다"));
    game->date("2027-01-09 00:00:01");
    tap({"alertMessage_okBt", "pvp_reward_info_bt4"});
    EXPECT_EQ(game->text("alertMessage_message"), "축하드립니다.\nPVP 보상이 지급되었습니다.\n\n+보석 20,000개");
    tap({"alertMessage_okBt"});
    // Already paid, a place without a reward, a place that is no number and a missing field: none
    // of them may pay. The total stays at two payments of 20,000.
    for (const char* nothing : {"false,4,3", "false,0,22", "false,x,3", "false,0"}) {
        game->reply(reward, nothing);
        tap({"pvp_reward_info_bt4"});
    }
    EXPECT_EQ(keys::diamond.get(), 40'000);

    // Leaves room for 1 diamond and 5 rubies. The message must name what was really added, not the
    // full reward, with a line for each limit that was hit.
    keys::diamond.set(INT_MAX - 1);
    keys::ruby.set(INT_MAX - 5);
    game->reply(reward, "false,2,7");
    tap({"pvp_reward_info_bt4"});
    EXPECT_EQ(game->text("alertMessage_message"),
              "축하드립니다.\nPVP 2위 보상이 지급되었습니다.\n\n+보석 1개, +루비 5개, +SS급 아티펙트80SET\n"
              "(보석 보유 한도에 도달해 일부만 받았습니다)\n(루비 보유 한도에 도달해 일부만 받았습니다)");
    EXPECT_EQ(keys::diamond.get(), INT_MAX);
    EXPECT_EQ(keys::ruby.get(), INT_MAX);
    EXPECT_EQ(player::relic_count(player::relic::SS, 8), 80);

    // Now there is no room at all, so the message names no amount and says that nothing could be
    // received.
    game->reply(reward, "false,0,1");
    tap({"alertMessage_okBt", "pvp_reward_info_bt4"});
    EXPECT_EQ(game->text("alertMessage_message"),
              "축하드립니다.\nPVP 보상이 지급되었습니다.\n\n(보석 보유 한도에 도달해 받지 못했습니다)");
    EXPECT_EQ(keys::diamond.get(), INT_MAX);
}

TEST_F(Arena, TheRankingOpensOnceInTwentySeconds) {
    enter_arena();
    tap({"pvp_rank_info_bt3"});
    game->step(3);
    EXPECT_EQ(game->text("txt_rank_no_[19]"), "20");
    EXPECT_EQ(game->text("txt_my_rank_id_"), "궁수");
    expect_tidy_screen();
    // The second opening comes too soon and brings an alert instead, which has to be closed before
    // the next window can be tapped.
    tap({"pvp_rank_close_bt3", "pvp_rank_info_bt3", "alertMessage_okBt", "pvp_grade_info_bt1"});
    expect_tidy_screen();
    game->wait(20);
    tap({"pvp_grade_close_bt1", "pvp_rank_info_bt3"});
    EXPECT_TRUE(game->visible("pvp_rank_info_window3"));
}

TEST_F(Arena, OnlyBoughtPointStepsCanBeChosenAndWildStepsAreHeld) {
    enter_hub();
    keys::nowPvpScore.set(3);
    // Far beyond the steps on offer. The stored 40 stays as it is, and only the multipliers shown
    // are held in range, at x80 and x120.
    keys::seltedPvpScore.set(40);
    keys::pvp_dia_step.set(40);
    keys::arena_package(5).set(1);
    tap({"bt_gameMode2", "nowPointmul_bt", "pvp_point_sel_radio_bt6"});
    EXPECT_EQ(game->text("nowPointmul_txt") + game->text("nowDiamul_txt"), "x80배x120배");
    EXPECT_FALSE(game->visible("nowDiamul_bt"));
    // The tap on step 6, which is not bought, has changed nothing.
    EXPECT_EQ(keys::seltedPvpScore.get(), 40);

    tap({"pvp_point_sel_radio_bt4"});
    EXPECT_EQ(game->text("nowPointmul_txt"), "x6배");
    // Choosing step 4 also moves the package key from 5 to 4.
    EXPECT_TRUE(keys::arena_package(4).exists());
    EXPECT_FALSE(keys::arena_package(5).exists());
}

TEST_F(Arena, EveryArrowOfAStormCountsButOnlyTheFirstIsShown) {
    enter_arena();
    auto& hitbox = game->runtime().scene()->get<arena::Hitbox>();
    arena::EnemyInfo enemy;
    enemy.attack = 6;
    hitbox.receive(1, enemy, 100);
    // Counted after the first arrow, whose effect is on the screen by then. The nine that follow
    // must add no objects, though all of them take life.
    const int objects = game->objects();
    const float share = 1 - hitbox.enery_Bar.value();
    // Without this, arrows that did no harm would pass the last check, since ten times nothing is
    // nothing.
    ASSERT_GT(share, 0);
    for (int arrow = 2; arrow <= 10; ++arrow) hitbox.receive(1, enemy, 100);
    EXPECT_EQ(game->objects(), objects);
    EXPECT_NEAR(hitbox.enery_Bar.value(), 1 - 10 * share, 1e-4);
}

}  // namespace
