/*
 * Plays whole runs of the fire and earth dungeons, both the numbered levels and the easy boss. A
 * test sets the hero and the stock, enters a run through the menu, then moves time on frame by
 * frame, 60 to a second, and compares the hero's bar, the labels, the stock and the requests sent.
 * Rolls are scripted just before the frame that draws them, so moving a wait or a step by a few
 * frames can hand a roll to the wrong draw.
 */
#include <limits>

#include "base/text.h"
#include "engine/runtime.h"
#include "modes/dungeons/elements/attacked_mtreo.h"
#include "modes/dungeons/elements/dungeon_test.h"
#include "modes/dungeons/elements/meteor_run.h"

namespace {

using namespace elements;
using testing::Contains;
using testing::HasSubstr;

// The menu must already be open when enter_run is called; start_at_the_gate does both, with a hero
// who barely meets the gates.
class MeteorRuns : public DungeonTest {
protected:
    // From the menu: level 1, or the easy boss.
    void enter_run(const Element& element, bool boss = false) {
        const int n = element.number;
        tap({fmt::format("dungeon{}_bt_click(12)", n), fmt::format("bt_dun{}_sub{}", n, boss ? 2 : 1)});
        game->tap(boss ? fmt::format("dungeon{}_2_bt_swich(1)", n) : fmt::format("dungeon{}_bt_click(5)", n));
        ASSERT_EQ(game->scene(), boss ? element.boss_scene : element.normal_scene);
    }
    void start_at_the_gate(const Element& element) {
        enter_menu();
        just_pass_gates(element);
        enter_run(element);
    }
    // Up to the frame that shows the result.
    void play_out() {
        // A run lasts 15 seconds, so the limit of 16 is passed only when no result comes, and the
        // checks that follow then fail instead of the loop hanging.
        for (int step = 0; step < 16 * 60 && !game->visible("win_result"); ++step) game->step();
    }
    // The rolls of a wave of level 1: four slots, of which the last lies at x 1.11 and drifts left over the hero.
    void aim_next_wave() { game->rolls({0, 1, 2, 5, 2, 2, 2, 1}); }

    engine::Scene& scene() { return *game->runtime().scene(); }
    // This is the hero's bar, whatever the widget is called: hits and a loss each second lower it,
    // and the angel raises it.
    float bar() { return scene().widget("enery_Bar").value(); }
    float hero_x() { return scene().sprite("characterGrp").position().x; }
};

// Damage must rise strictly, so two equal neighbours fail as well.
TEST(ElementSheet, RisesUpToJustUnderTheEasyBoss) {
    for (const Element& element : both_elements) {
        for (int level = 2; level <= top_level; ++level) {
            EXPECT_GT(level_row(element, level).sec_damage, level_row(element, level - 1).sec_damage);
        }
        const Entity_Dungeon1 last = level_row(element, 9999);
        EXPECT_EQ(last.meteor_count, 10);
        EXPECT_LT(last.sec_damage, boss_row(element, 2).sec_damage);
        // Together with the line above, the last level lies between half of the easy boss's damage
        // and the whole of it.
        EXPECT_GT(last.sec_damage * 2, boss_row(element, 2).sec_damage);
    }
}

// The cases share one save and their order matters: the two levels earn 200 stones each, and the
// boss runs then pay their 100 stones out of that.
TEST_F(MeteorRuns, EachOfTheFourIsPaidForOncePaysOnceAndIsLogged) {
    struct Case {
        Element element;
        bool boss;
        int roll;
        const char* reward;
        const char* log;
    };
    enter_menu();
    for (const Case& each : std::vector<Case>{
             {fire, false, 25, "불의 제련석 200개 획득\n(제련석 8배획득 효과적용)",
              "dun1_play_trk.php?id=궁수&now_stage=1&now_ticket_cnt=99&now_get_stone_cnt=25&result=win"},
             {earth, false, 25, "땅의 제련석 200개 획득\n(제련석 8배획득 효과적용)",
              "dun2_play_trk.php?id=궁수&now_stage=1&now_ticket_cnt=99&now_get_stone_cnt=200&result=win"},
             {fire, true, 3, "불의 조각 24개 획득\n(불의조각 8배획득 효과적용)",
              "dun1_play_trk.php?id=궁수&now_stage=쉬움&now_ticket_cnt=99&now_get_stone_cnt=24&result=[boss-쉬움]win"},
             {earth, true, 3, "땅의 조각 24개 획득\n(땅의조각 8배획득 효과적용)",
              "dun1_play_trk.php?id=궁수&now_stage=쉬움[땅던]&now_ticket_cnt=99&now_get_stone_cnt=24"},
         }) {
        // Puts the tickets back to 100, which is why each log ends its run at 99.
        just_pass_gates(each.element);
        if (each.boss) {
            // A hero at the gates is too weak for a boss, so these values let him last the full 15
            // seconds.
            each.element.spirit().set(6200);
            keys::quorvel_HP_max.set(2e9f);
            keys::quorvel_step.set(140);
        }
        // The package multiplies the rolled reward by 8: 25 stones become 200, and 3 pieces become
        // 24.
        keys::dungeon_skill_stone(each.element.number).set(1);
        enter_run(each.element, each.boss);
        // Stops one frame before the end, so that the reward's roll is scripted for the very frame
        // that pays it.
        game->step(15 * 60 - 1);
        ASSERT_FALSE(game->visible("win_result")) << each.reward;
        game->rolls({each.roll});
        game->step();
        EXPECT_EQ(game->text("txt_rwd"), each.reward);
        // Three more seconds on the result window would bring out a second payment.
        game->wait(3);
        EXPECT_EQ(each.element.stones().get(), each.boss ? 100 : 200);
        EXPECT_EQ(each.element.pieces().get(), each.boss ? 24 : 0);
        EXPECT_EQ(each.element.max_stage().get(), 1);
        EXPECT_EQ(game->visible("bt_next"), !each.boss);
        // The requests go out escaped, so they are turned back into plain text before the search.
        // Fire's level log carries the roll of 25 and earth's the paid 200.
        EXPECT_THAT(game->requests(), Contains(testing::ResultOf(base::unescape, HasSubstr(each.log))));
        expect_tidy_screen();
        tap({"bt_exit"});
    }

    // Stones, and a boss's pieces, that stop at their limit are told as they were added.
    constexpr int most = std::numeric_limits<int>::max();
    // The earth boss here is paid with the last 100 stones that the loop above left.
    for (const Case& each : std::vector<Case>{
             {fire, false, 25,
              "불의 제련석 5개 획득\n(제련석 8배획득 효과적용)\n(불의 제련석 보유 한도에 도달해 일부만 받았습니다)",
              ""},
             {earth, true, 3,
              "땅의 조각 5개 획득\n(땅의조각 8배획득 효과적용)\n(땅의 조각 보유 한도에 도달해 일부만 받았습니다)", ""},
         }) {
        // With room for 5, a reward of 200 stones or 24 pieces is cut to 5, and the message has to
        // name the 5.
        const auto count = each.boss ? each.element.pieces() : each.element.stones();
        count.set(most - 5);
        enter_run(each.element, each.boss);
        game->step(15 * 60 - 1);
        game->rolls({each.roll});
        game->step();
        EXPECT_EQ(game->text("txt_rwd"), each.reward);
        EXPECT_EQ(count.get(), most);
        expect_tidy_screen();
        tap({"bt_exit"});
    }
}

TEST_F(MeteorRuns, AMeteorHitsAHeroWhoStandsAndMissesOneWhoWalksAway) {
    for (const bool walks : {false, true}) {
        // The second pass needs a new game, as the first run is still going on.
        if (walks) restart();
        start_at_the_gate(fire);
        aim_next_wave();
        while (!game->visible("obj_meteor_step1[5]")) game->step();
        game->wait(1.2);
        // The 0.7 seconds measured hold the impact and no loss by the second: a hero who walks
        // away keeps his bar unchanged, and one who stands loses a tenth.
        const float before = bar();
        if (walks) game->press({520, -305});
        game->wait(0.7);
        EXPECT_NEAR(before - bar(), walks ? 0 : 0.1, 1e-4);
    }
    // The button is still held from the second pass, so the hero has come to a stop at the right
    // edge, 8.5.
    game->wait(2);
    EXPECT_EQ(hero_x(), 8.5f);
    game->release();
    // Ten frames to the left move him by about 1.0, and ten more after the release must not move
    // him further.
    game->press({-520, -305});
    game->step(10);
    game->release();
    game->step(10);
    EXPECT_NEAR(hero_x(), 7.5f, 0.11f);
}

TEST_F(MeteorRuns, EveryTenthLevelThrowsAtMostThreeHugeMeteorsThatHurtAlike) {
    // A best level of 9 makes the menu offer level 10.
    fire.max_stage().set(9);
    enter_menu();
    just_pass_gates(fire);
    enter_run(fire);
    ASSERT_EQ(game->text("txt_nowStage"), "LEVEL 10");
    const auto shown = [this](int kind, int count) {
        // Counts the objects of one kind that are on the screen, out of the number of slots given.
        int visible = 0;
        for (int slot = 0; slot < count; ++slot)
            visible += game->visible(fmt::format("obj_meteor_step{}[{}]", kind, slot));
        return visible;
    };
    // Four meteors a wave at this level, but the huge kind has three; they all fall straight down.
    game->rolls({2, 0, 1, 2, 2, 2});
    while (shown(3, 3) == 0) game->step();
    EXPECT_EQ(shown(3, 3), 3);
    EXPECT_EQ(shown(1, 10) + shown(2, 5), 0);
    // Reading the sounds also empties the list, so the check below hears only what the fall
    // causes.
    game->sounds();
    game->wait(2);
    EXPECT_THAT(game->sounds(), Contains(testing::StartsWith("effect_sound_attacked")))
        << "the one above hits the hero";
    EXPECT_EQ(shown(3, 3), 0) << "and all are gone once they have fallen";
}

TEST_F(MeteorRuns, BothVolleysOfTheArrowRainHitAndGoBackAboveTheScreen) {
    start_at_the_gate(earth);
    // Without meteors, the bar can fall only through the arrows and the loss each second.
    scene().get<Meteors>().destroyMeteor();
    // Sets the measured seconds off from the whole ones, so that each holds one tick and the
    // complete flight of its volley.
    game->wait(0.9);
    // Rolls 0 and 1 each send a volley, which costs 1 + 4 = 5 ticks. A roll of 2 sends none and
    // leaves the single tick.
    for (const int volley : {0, 1, 2}) {
        const float before = bar();
        game->rolls({volley});
        game->wait(1);
        // A tick is 1/144 of this hero's bar, and a hit four times that.
        EXPECT_NEAR((before - bar()) * 144, volley < 2 ? 5 : 1, 0.01);
    }
    EXPECT_EQ(scene().sprite("allow_right").position(), (engine::Vec2{-4.3f, 8.8f}));
    EXPECT_EQ(scene().sprite("allow_left").position(), (engine::Vec2{1.5f, 9.1f}));
}

TEST_F(MeteorRuns, AnEmptyBarLosesAndTheRetryAsksForTicketAndStones) {
    enter_menu();
    earth.spirit().set(5000);
    // Entry takes 100 of the 199 stones, which leaves 99, one too few for a retry.
    earth.stones().set(199);
    enter_run(earth, true);
    play_out();
    EXPECT_EQ(game->text("txt_result"), "쉬움 난이도 클리어 실패");
    EXPECT_EQ(game->text("txt_rwd"), "땅의조각 획득 실패");
    // The beaten hero lies turned by 90 degrees, and must stand upright again later.
    game->wait(0.7);
    EXPECT_EQ(scene().sprite("obj_man").rotation(), 90);
    game->wait(20);
    EXPECT_EQ(scene().sprite("obj_man").rotation(), 0);
    EXPECT_EQ(earth.pieces().get(), 0);

    // Stones alone, tickets alone and both together have their own messages, and a refused retry
    // takes nothing.
    for (const auto& [tickets, stones, refusal] :
         {std::tuple(1, 99, "땅의 제련석이 부족."), std::tuple(0, 100, "땅의던전 티켓이 부족."),
          std::tuple(0, 99, "땅의던전 티켓과 제련석이 부족.")}) {
        earth.tickets().set(tickets);
        earth.stones().set(stones);
        tap({"bt_retry"});
        EXPECT_EQ(game->text("txt_status"), refusal);
        EXPECT_EQ(earth.stones().get(), stones);
    }
}

TEST_F(MeteorRuns, AQuickRetryByHandPaysOnceAndKeepsOneAngel) {
    // The first key has the automatic play switched on from the start.
    for (const auto& key : {keys::dungeon_skill_auto(1), keys::dungeon_skill_time(1), keys::isBuyed_engel}) key.set(1);
    fire.stones().set(std::numeric_limits<int>::max() - 1);
    start_at_the_gate(fire);
    play_out();
    EXPECT_EQ(fire.stones().get(), std::numeric_limits<int>::max());
    // While automatic play is on, the next button does nothing and the level stays at 1; switched
    // off, the same button goes on to level 2.
    tap({"bt_next"});
    EXPECT_EQ(fire.stage().get(), 1);

    tap({"auto_bt", "bt_next"});
    scene().get<Meteors>().destroyMeteor();
    game->wait(5.5);
    // Two runs, two tickets. Anything left over from the first run would spend another, or upset
    // the clock and the angel's countdown.
    EXPECT_EQ(fire.tickets().get(), 98);
    EXPECT_EQ(game->text("txt_nowStage"), "LEVEL 2");
    EXPECT_EQ(game->text("txt_nowTime"), "5");
    EXPECT_EQ(game->text("txt_skill_engel"), "1 SEC");
    const float before = bar();
    game->wait(1);
    // One heal of 0.09 less one loss of 0.03. A second angel would heal twice in this second.
    EXPECT_NEAR(bar() - before, 0.09 - 0.03, 1e-4);

    // Left on, it plays the same level until the tickets are gone.
    tap({"auto_bt"});
    fire.tickets().set(1);
    game->wait(16);
    EXPECT_EQ(game->text("txt_status"), "불의던전 티켓이 부족합니다.");
    EXPECT_EQ(fire.stage().get(), 2);
}

TEST_F(MeteorRuns, AVolleyTakenOffTheFieldStaysAtItsStart) {
    start_at_the_gate(earth);
    // The sprite is a handle that follows the object on the field, while the position below is a
    // copy taken before the flight.
    const engine::Sprite volley = scene().sprite("allow_left");
    const engine::Vec2 start = volley.position();
    game->rolls({1});
    game->wait(1.2);
    ASSERT_NE(volley.position(), start);
    scene().get<attacked_mtreo>().des_allow_left();
    // The extra frames prove that no motion left over from the flight carries the volley off
    // again.
    game->step(5);
    EXPECT_FALSE(volley.visible());
    EXPECT_EQ(volley.position(), start);
}

TEST_F(MeteorRuns, ABossHasNoNextLevelButtonForItsHandlerTakesNoStones) {
    enter_menu();
    for (const Element& element : both_elements) {
        element.spirit().set(element.spirit_for_boss);
        // Exactly the price of one entry, so the handler called below finds no stones to take.
        element.stones().set(boss_stones);
        enter_run(element, true);
        play_out();
        EXPECT_FALSE(game->visible("bt_next"));
        // Called directly, as the button is hidden. It starts another run for a ticket, and raises
        // the stored level for fire but not for earth.
        scene().get<MeteorRun>().next_level();
        EXPECT_FALSE(game->visible("win_result"));
        EXPECT_EQ(element.tickets().get(), 98);
        EXPECT_EQ(element.stones().get(), 0);
        EXPECT_EQ(element.stage().get(), element.is_fire() ? 2 : 1);
        game->load(core::scenes::element_dungeon_menu);
    }
}

}  // namespace
