/*
 * Tests the pass over the saved values at the start of the game: it fills in defaults, converts
 * old records, makes good a wrapped gold amount and derives values from others. Each test writes
 * keys, calls run_start_up and reads keys back.
 */
#include "core/start_up.h"

#include "support/scene_test.h"

namespace {

class StartUp : public RuleTest {
    engine::Clock clock_{*base::DateTime::parse("2027-03-01 08:00:00")};
};

TEST_F(StartUp, AFreshInstallGetsItsDefaultsAndASecondStartKeepsProgress) {
    core::run_start_up();
    EXPECT_EQ(keys::install_time.get(), "2027-03-01 08:00:00");
    EXPECT_EQ(keys::quorvel_HP_max.get(), 500);
    EXPECT_EQ(keys::pvp_rwd_step.get(), 1);
    EXPECT_EQ(keys::nowPvpScore.find(), 0);
    EXPECT_FALSE(keys::pvp_dia_step.exists() || keys::autoAllow_step.exists());

    keys::dungeon_ticket(2).set(0);
    keys::package_buy_cnt(8, 1).set(1);
    keys::fri_mode1.set("77");
    // mode_now is changed after this snapshot, so the comparison also demands that the second
    // start puts it back.
    const auto before = store.values();
    keys::mode_now.set(4);
    core::run_start_up();
    EXPECT_EQ(store.values(), before);
}

TEST_F(StartUp, OldRecordsAreConverted) {
    for (const char* flag :
         {"isBuyed_pvp1", "isBuyed_2pvp1", "isBuyed_3pvp1", "isBuyed_autoAllow", "isBuyed_autoAllow2"}) {
        store.set(flag, 1);
    }
    // The negative amount comes out as the text "1500", without its sign.
    store.set("money", -1500);
    keys::pvp_rwd_step.set(5);
    keys::tab2_intNowLv(3).set(0);
    core::run_start_up();
    EXPECT_EQ(keys::pvp_point_chck.get(), 2);
    EXPECT_EQ(keys::seltedPvpScore.get(), 1);
    EXPECT_EQ(keys::pvp_dia_step.get(), 7);
    EXPECT_EQ(keys::autoAllow_step.get(), 2);
    EXPECT_EQ(keys::LongMoney.get(), "1500");
    EXPECT_EQ(keys::tab2_intNowLv(3).get(), 1);
}

TEST_F(StartUp, WrappedGoldIsMadeGoodOnce) {
    // Each case is quest, gold, gold afterwards and bars. Negative gold is made good even at quest
    // 1; with gold of 5, quest 97 brings ten bars and quest 96 none.
    const std::array<std::int64_t, 4> cases[] = {{1, -5, wallet::bar_value, 10}, {97, 5, 5, 10}, {96, 5, 5, 0}};
    for (const auto& [quest, gold, gold_after, bars] : cases) {
        const engine::SaveStore fresh;
        keys::guide_num.set(static_cast<int>(quest));
        wallet::set_money(gold);
        core::run_start_up();
        // Quest 120 lies beyond 97, so a second start that forgot the first would give bars again.
        keys::guide_num.set(120);
        core::run_start_up();
        EXPECT_EQ(wallet::money(), gold_after);
        EXPECT_EQ(wallet::bars(), bars);
    }
}

TEST_F(StartUp, DerivedKeysFollowTheirSources) {
    keys::intNowLv(3).set(1);
    keys::intNowLv(5).set(30);
    keys::intNowLv(7).set(24);
    for (int kind = 0; kind < 9; ++kind) keys::artifact_cnt(5, kind).set(100);
    keys::artifact_isMax(7).set(1);
    core::run_start_up();
    EXPECT_FALSE(keys::critical_prob.exists());
    EXPECT_EQ(keys::fivertime.get(), 71);
    EXPECT_FLOAT_EQ(keys::autoAllow_time.get(), 2.7f);
    // Read by raw name, so the stored spelling counts too; at throws if the key is absent.
    EXPECT_EQ(store.values().at("artifact5_isMax"), engine::SaveValue(1));
    EXPECT_EQ(store.values().at("artifact5_2_isMax"), engine::SaveValue(0));
}

}  // namespace
