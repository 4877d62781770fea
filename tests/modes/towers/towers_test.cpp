/*
 * Checks the towers in three layers: the rules for rewards, resets and damage by direct calls, a
 * calculated climb through the floors with the growth that the guide quests ask for, and whole
 * fights in the scene. The floor being fought is kept in the key clk_now_stage, which the damage
 * rules read, so it is set before they are asked. The fight tests overwrite the boss's keys only
 * after a fight has begun, to force a miss, a fall or an exact hit.
 */
#include "modes/combat/hit.h"
#include "modes/combat/shots.h"
#include "modes/towers/allow_boss.h"
#include "modes/towers/boss_sheet.h"
#include "modes/towers/floor_rewards.h"
#include "modes/towers/floors.h"
#include "modes/towers/period_towers.h"
#include "player/equipment.h"
#include "player/relics.h"
#include "quests/quest.h"
#include "support/scene_test.h"

namespace {

using namespace towers;
using TowerRules = RuleTest;

TEST_F(TowerRules, EveryFloorPaysOnceAndARichPlayerDoesNotWrap) {
    std::int64_t diamonds = 0;
    for (int floor = 951; floor <= last_floor; ++floor) {
        // Starting each floor from zero makes the sum that of the floors alone. The second call
        // must add nothing, or the total would come out too high.
        keys::diamond.set(0);
        pay_first_clear(floor);
        pay_first_clear(floor);
        diamonds += wallet::diamonds();
    }
    EXPECT_EQ(diamonds, 463'885'000);
    EXPECT_EQ(keys::quorvel_incre_ticket.get(), 20);
    EXPECT_FALSE(keys::artifact_isMax(player::relic::SS).exists());

    keys::diamond.set(INT_MAX - 1);
    // Floor 9 lies below the loop above, so its reward is still open. Only one diamond fits, and
    // the text gives the amount received, not the amount offered.
    EXPECT_EQ(pay_first_clear(9).diamonds, "1(미션 클리어 보상)\n(보석 보유 한도에 도달해 일부만 받았습니다)");
    EXPECT_EQ(wallet::diamonds(), INT_MAX);

    // From floor 5600 on, the promotion tickets' line says what fitted.
    keys::diamond.set(0);
    // The loop has already paid these two floors. Without clearing their flags they would pay
    // nothing more.
    for (const int floor : {5600, 5700}) keys::get_boss_reward(floor).set(0);
    keys::quorvel_incre_ticket.set(INT_MAX);
    EXPECT_EQ(pay_first_clear(5600).diamonds,
              "300000 (+SSS급 아티펙트 500SET)\n(벨코르 승급권 보유 한도에 도달해 받지 못했습니다)");
    // Room for a single ticket: the line has to name the one that was received and still say that
    // the rest was lost.
    keys::quorvel_incre_ticket.set(INT_MAX - 1);
    EXPECT_EQ(
        pay_first_clear(5700).diamonds,
        "300000 (+SSS급 아티펙트 500SET)\n+벨코르 승급권+1장\n(벨코르 승급권 보유 한도에 도달해 일부만 받았습니다)");
    EXPECT_EQ(keys::quorvel_incre_ticket.get(), INT_MAX);

    // A period tower's floor pays diamonds and, high enough, lottery tickets.
    const PeriodTower& tower = period_towers().back();
    tower.floor_key.set(tower.first_ticket_floor);
    keys::diamond.set(INT_MAX - 1);
    keys::lotto_cnt.set(INT_MAX);
    EXPECT_EQ(tower.clear_floor(),
              "1\n(보석 보유 한도에 도달해 일부만 받았습니다)\n(벨또복권 보유 한도에 도달해 받지 못했습니다)");
    EXPECT_EQ(wallet::diamonds(), INT_MAX);
    // The floor counts as cleared even when part of its reward did not fit.
    EXPECT_EQ(tower.floor_key.get(), tower.first_ticket_floor + 1);
}

TEST_F(TowerRules, MilestonesReplaceTheBandsRewardUnlessTheirFlagIsSet) {
    EXPECT_EQ(pay_first_clear(139).diamonds, "300 (+A급 아티펙트 2SET)");
    EXPECT_EQ(player::relic_count(player::relic::A, 8), 2);
    EXPECT_EQ(keys::stg_isGetReward(3, 8).get(), 1);
    // With the milestone's flag already set, floor 14 falls back to the ordinary reward of its
    // band.
    keys::stg_isGetReward(2, 1).set(1);
    EXPECT_EQ(pay_first_clear(14).gold, "100,000");

    // Dragon 1 is at its top and dragon 2 one step below. Floor 99 gives that last step, so floor
    // 199 finds nothing to raise and pays diamonds instead.
    keys::pet1_cnt(1).set(10);
    keys::pet1_cnt(2).set(9);
    EXPECT_EQ(pay_first_clear(99).diamonds, "200 (+드래곤 1단계 상승!!)");
    EXPECT_EQ(pay_first_clear(199).diamonds, "200000 (미션 클리어 보상)");
    // In the order of the calls: floor 139, floor 14, floor 99 and floor 199.
    EXPECT_EQ(wallet::diamonds(), 300 + 200 + 200 + 200'000);
}

TEST_F(TowerRules, AResetReplyIsAppliedWholeOrNotAtAll) {
    // Both keys start at 1, so a reply applied only in part would show as a sum below 2.
    keys::is_friday.set(1);
    keys::is_1day.set(1);
    for (const char* reply : {"true,true,oops", "true,TRUE,true,true,true", "<html>true,true,true,true,true</html>",
                              "1,1,1,1,1", "true,true,true,true,tr"}) {
        apply_period_reset(reply);
        EXPECT_EQ(keys::daily_clk_now_stage.get(), 0) << reply;
        EXPECT_EQ(keys::is_friday.get() + keys::is_1day.get(), 2) << reply;
    }
    // Space around a field is allowed, while the case and the number of fields are not free. The
    // fields stand for day, week, Friday, month and first day, and a false is written as 0 over
    // the old value.
    apply_period_reset("true,false, false,true,true\n");
    EXPECT_THAT((std::array{keys::daily_clk_now_stage.get(), keys::weekly_clk_now_stage.get(), keys::is_friday.get(),
                            keys::monthly_clk_now_stage.get(), keys::is_1day.get()}),
                testing::ElementsAre(1, 0, 0, 1, 1));
}

TEST_F(TowerRules, TheDemonTowerTakesDefenceAndThenDodging) {
    keys::quorvel_atk_avoid.set(90);
    keys::boss_atk.set("100");
    // With an attack of 100 and a defence of 30, floor 4000 does 70 damage. At 4700 the defence no
    // longer counts, and from 4701 on dodging fails as well.
    for (const auto [floor, damage, dodge] : {std::array{4000, 70, 65}, {4700, 100, 65}, {4701, 100, 0}}) {
        keys::clk_now_stage.set(floor);
        EXPECT_EQ(boss_damage(30), damage);
        EXPECT_EQ(hero_dodge_chance(), dodge);
    }
}

TEST_F(TowerRules, ACriticalHitNeedsNoRing) {
    EXPECT_EQ(stats::critical(100, {.dragon8 = 30}), 500);
}

// With no critical hit, headshot, multi-shot or dodge of his own.
bool hero_wins(int floor) {
    // Has to come first, since the values read below depend on the current floor.
    keys::clk_now_stage.set(floor);
    load_boss(floor);
    const double hits_per_second =
        (100 - std::max(0, combat::dodge_against_hero(keys::boss_avoid.get()))) / 100.0 / combat::hero_fire_interval();
    const double hit = combat::hit_damage({}, stats::totalJC(), boss_defence()).get_d();
    const double seconds = std::ceil(boss_hp().get_d() / hit) / hits_per_second + 1;
    const double taken = boss_damage(stats::getQuorvelDEF()).get_d() * seconds / keys::boss_spd.get();
    const bool wins = seconds < 14 && taken < stats::getQuorvelHP().get_d();
    EXPECT_TRUE(wins) << "floor " << floor << ": hit " << hit << ", HP " << stats::getQuorvelHP().get_d()
                      << ", defence " << stats::getQuorvelDEF().get_d() << ", " << seconds << " s, takes " << taken;
    return wins;
}

TEST_F(TowerRules, AHeroWhoOnlyFollowsTheGuideQuestsWinsEveryFloorTheyAskFor) {
    int floor = 1;
    for (const quests::Quest& quest : quests::chain()) {
        for (const engine::Key<int>& key : quest.goal.keys) {
            if (key.name() != keys::max_stage.name()) {
                // Raises the key to what the quest needs but never lowers it, since floor rewards
                // may already have carried it further.
                key.set(std::max(key.get(), quest.goal.needed));
                continue;
            }
            // The loop writes the keys directly. Passing each piece's level through
            // set_equipment_level lets the equipment code take note of it before the next fights.
            for (int piece = 1; piece <= 6; ++piece) player::set_equipment_level(piece, player::equipment_level(piece));
            // The floor carries on from quest to quest, so each one is fought once. Its reward is
            // paid right after the win and strengthens the hero for the floors that follow.
            for (; floor < quest.goal.needed; ++floor) {
                // The failure has been recorded by hero_wins(), so stopping here is enough.
                if (!hero_wins(floor)) return;
                pay_first_clear(floor);
            }
        }
    }
    EXPECT_EQ(floor, 4501);
}

class Towers : public SceneTest {
protected:
    void enter_menu() {
        enter_hub();
        tap({"bt_gameMode3"});
    }
    // The date is set before the scene is loaded, because the scene looks at it on entering.
    void revisit_on(const std::string& date) {
        game->date(date);
        game->load(5);
        game->wait(0.1);
    }
    // Steps until the result shows, for 1200 steps at most. If it never does, the text returned is
    // whatever the label holds, and the caller's comparison fails.
    std::string result() {
        for (int step = 0; step < 20 * 60 && !game->visible("boss_result_window"); ++step) game->step();
        return game->text("boss_result_text");
    }
    engine::Scene& scene() { return *game->runtime().scene(); }
    float hero_bar() { return scene().widget("boss_me_attacked/enery_Bar").value(); }
};

TEST_F(Towers, ANewPlayerWinsTheFirstFloorFromTheSideMenu) {
    enter_play();
    // The second floor is still closed to a new player: its button starts no fight, and the menu
    // stays usable for the tap on the first.
    tap({"open_menuWin", "top_mode", "menu_entryBt", "bt_floorEntry[1]"});
    expect_tidy_screen();
    keys::diamond.set(INT_MAX - 1);
    tap({"bt_floorEntry[0]"});
    EXPECT_EQ(result(), "1층 클리어!");
    EXPECT_EQ(game->text("boss_result_text_gold"), "100,000(미션 클리어 보상)");
    EXPECT_EQ(game->text("boss_result_text_dia"), "1\n(보석 보유 한도에 도달해 일부만 받았습니다)");
    EXPECT_THAT(game->requests(), testing::Contains(testing::ContainsRegex("insert_maxstage.*boss_stage_now=2&")));
    expect_tidy_screen();
    tap({"bt_bottom_exit", "bt_rewardBt"});
    expect_tidy_screen();
    tap({"bt_rewardBt_ok", "bt_rankBt"});
    EXPECT_EQ(game->text("myStage"), "벨코르의 탑 1층");
}

TEST_F(Towers, TheRewardListWritesARowWhenItIsScrolledIntoView) {
    enter_menu();
    tap({"bt_rewardBt"});
    const auto bands = [this] {
        std::set<std::string> shown;
        // Collects the floor ranges now written in the list, known by their final F.
        for (const playtest::Label& label : game->texts()) {
            if (label.text.ends_with('F')) shown.insert(label.text);
        }
        return shown;
    };
    const std::set<std::string> first = bands();
    EXPECT_TRUE(first.contains("벨코르의 탑 1-9F"));
    EXPECT_FALSE(first.contains("무한의 탑 1100F"));
    for (int drag = 0; drag < 3; ++drag) {
        // One drag moves the finger up by 500 in steps of 50, as a real one would, for the list to
        // follow.
        game->press({0, -250});
        for (float y = -200; y <= 250; y += 50) game->move({0, y});
        game->release();
        game->step();
    }
    EXPECT_TRUE(bands().contains("무한의 탑 1100F"));
}

TEST_F(Towers, AQuickRetryAfterATimeOutHasOneChainOfShotsAndHeals) {
    keys::isBuyed_engel.set(1);
    keys::engel_cooltime.set(2);
    keys::engel_power.set(1);
    enter_menu();
    tap({"menu_entryBt", "bt_floorEntry[0]"});
    // The boss dodges everything, so the time has to run out. Starting a fight loads the boss's
    // values again, which is why the key is set once more after the retry.
    keys::boss_avoid.set(100);
    EXPECT_EQ(result(), "TIME OVER!");
    EXPECT_EQ(game->text("timer"), "15");
    game->tap("bt_bottom_retry");
    keys::boss_avoid.set(100);
    game->sounds();
    game->wait(3.9);
    // A chain of shots left over from the first fight would double the six.
    EXPECT_EQ(std::ranges::count(game->sounds(), "effect_sound_allow"), 6);
    EXPECT_EQ(game->text("timer"), "12");
    const float wounded = hero_bar();
    // The angel heals every 2 s, so this wait crosses the heal at 4 s. One heal is worth 0.1 of
    // the bar; a second chain would make it 0.2.
    game->wait(0.2);
    EXPECT_NEAR(hero_bar() - wounded, 0.1, 0.001);
}

TEST_F(Towers, AFallInTheLastSecondIsALossAndNothingElse) {
    keys::isBuyed_engel.set(1);
    enter_menu();
    tap({"goDailyTop"});
    keys::boss_avoid.set(100);
    game->wait(13.8);
    // At 13.8 s the next strike becomes deadly, so the fall and the end of the time at 15 s come
    // close together. Only the loss may be reported, and the angel must not heal a fallen hero.
    keys::boss_atk.set("9999");
    game->wait(1.3);
    ASSERT_EQ(hero_bar(), 0);
    game->tap("bt_bottom_exit");
    EXPECT_EQ(result(), "클리어 실패!");
    game->wait(6);
    EXPECT_EQ(game->text("boss_result_text"), "클리어 실패!");
    EXPECT_EQ(hero_bar(), 0);
}

TEST_F(Towers, NextLeadsIntoTheDemonTowerWithItsOwnLook) {
    keys::max_stage.set(4000);
    keys::quorvel_atk_apeed.set(0.3f);
    keys::artifact_cnt(player::relic::M, 0).set(1'000'000);
    keys::artifact_cnt(player::relic::M, 2).set(1'000'000);
    keys::artifact_cnt(player::relic::SS, 4).set(10);
    enter_menu();
    tap({"menu_bt4"});
    const std::string background = scene().sprite("bg").image();
    const float scale = scene().sprite("obj_man_pvp").scale().y;
    EXPECT_EQ(result(), "4000층 클리어!");
    tap({"bt_bottom_next"});
    // Floor 4001 is the first of the demon tower, whose floors are numbered from one again.
    EXPECT_EQ(game->text("txt_nowStage"), "1F");
    EXPECT_NE(scene().sprite("bg").image(), background);
    EXPECT_NE(scene().sprite("obj_man_pvp").scale().y, scale);
    EXPECT_TRUE(game->visible("mawhang_dbuf1"));
    EXPECT_FALSE(game->visible("mawhang_dbuf2"));
}

TEST_F(Towers, EachPeriodTowerIsClearedAndStartsOverOnItsNextDate) {
    keys::allow_Lv.set(1'000'000'000);
    keys::artifact_cnt(player::relic::SS, 4).set(10);
    enter_menu();
    // A Thursday; the day after is both a Friday and the first of a month, so all the towers are
    // open.
    revisit_on("2027-09-30 09:00:00");
    tap({"goWeekTop"});
    EXPECT_EQ(game->text("win_alert_txt"), "금요일만 입장이 가능합니다.");

    revisit_on("2027-10-01 09:00:00");
    for (const PeriodTower& tower : period_towers()) {
        tower.floor_key.set(tower.floors - 1);
        // Two floors are left, an ordinary one and the last, and the keys are just enough for
        // both. That none remain at the end proves each was charged once.
        keys::pvp_key.set(tower.floor_keys + tower.last_floor_keys);
        tap({std::string(tower.entry_button)});
        result();
        tap({"bt_bottom_next"});
        result();
        EXPECT_EQ(game->text("win_alert_key_txt"), tower.last_floor_text);
        tap({"close_alert", std::string(tower.entry_button)});
        EXPECT_EQ(game->text("win_alert_txt"), tower.finished_text);
        EXPECT_EQ(keys::pvp_key.get(), 0);
        tap({"close_alert"});
    }
    EXPECT_EQ(keys::lotto_cnt.get(), 9 + 3 + 15);

    // The next day restarts the first tower, the next Friday the second as well, and the new month
    // the third. A restarted tower stands at floor 1 and a finished one at 0, so the comparison
    // with a bool fits both.
    for (const auto& [date, restarted] : {std::pair("2027-10-02", 1), {"2027-10-08", 2}, {"2027-11-01", 3}}) {
        revisit_on(date);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(period_towers()[n].floor_key.get(), n < restarted) << date;
    }
}

TEST_F(Towers, EveryArrowOfAStormCountsButOnlyOneInAWhileIsShown) {
    enter_menu();
    tap({"menu_entryBt", "bt_floorEntry[0]"});
    keys::boss_hp.set("100000");
    keys::boss_def.set("0");
    keys::boss_avoid.set(0);
    boss_enemy_attacked& boss = scene().get<allow_boss>().be_at;
    const float full = boss.enery_Bar.value();
    // The first hit shows its effect and gives the share of the bar that one hit is worth. The
    // nine after it come in the same moment: they must lower the bar by as much each, without
    // adding an object.
    boss.receive(1);
    const float share = full - boss.enery_Bar.value();
    ASSERT_GT(share, 0);
    const int objects = game->objects();
    for (int arrow = 2; arrow <= 10; ++arrow) boss.receive(1);
    EXPECT_EQ(game->objects(), objects);
    EXPECT_NEAR(boss.enery_Bar.value(), full - 10 * share, 1e-4);

    game->wait(0.3);
    const int later = game->objects();
    boss.receive(1);
    EXPECT_GT(game->objects(), later);
}

}  // namespace
