/*
 * Checks the rules for drawing and buying relics, first on stored keys and the wallet alone, then
 * through the game's windows. A draw has two halves: pay_for_draw takes the price or returns a
 * refusal, and settle_draw later turns what was paid into a relic or a refund. The order matters,
 * because settling with nothing paid yields no result. The window tests tap through the same two
 * halves and check that a paid draw outlives a scene change or a restart.
 */
#include "player/relics.h"

#include "engine/http.h"
#include "growth/relics/catalogue.h"
#include "growth/relics/trade.h"
#include "support/scene_test.h"

namespace {

using namespace relics;
using namespace player::relic;
using player::relic_count;
using testing::Contains;
using testing::HasSubstr;
using testing::Optional;

// Puts the counts and levels exactly on their thresholds: 100 of each SSS kind, level 25 and a
// value of 50. EachGateRefusesInItsOwnWords relies on this, since taking 1 from a key has to close
// its gate.
void open_all_grades() {
    for (int grade = C; grade <= SS; ++grade) keys::artifact_isMax(grade).set(1);
    player::add_relic_set(SSS, 100);
    for (int piece = 1; piece <= 8; ++piece) keys::pvp_intNowLv(piece).set(25);
    for (int item = 1; item <= 4; ++item) keys::chowor_num(item).set(50);
}

void fund(const Price& price) {
    wallet::set_money(price.gold);
    keys::diamond.set(static_cast<int>(price.diamonds));
    keys::ruby.set(static_cast<int>(price.rubies));
}

using Relics = RuleTest;

TEST_F(Relics, EveryKindHasItsOwnPicture) {
    // The set keeps one copy of equal names, so two kinds sharing an icon would lower the count.
    std::set<std::string_view> icons;
    for (int grade = C; grade <= M; ++grade) {
        for (int kind = 0; kind < player::relic_grade(grade).kinds; ++kind) icons.insert(relic_kind(grade, kind).icon);
    }
    EXPECT_EQ(icons.size(), 73u);
}

TEST_F(Relics, ADrawNeverTakesTheLastCoinOrRuby) {
    open_all_grades();
    // Price lists diamonds first, then gold. Grade S costs 1500 diamonds and 5,000,000,000 gold:
    // diamonds may fall to zero, but one gold coin must remain, so exactly 5,000,000,000 is
    // refused and 5,000,000,001 passes. Rubies follow the gold rule, with 200 refused and 201
    // accepted.
    const std::tuple<int, Price, std::string> cases[] = {
        {S, {1499, 4'999'999'999}, "골드와 보석이 부족합니다."},
        {S, {1499, 5'000'000'000}, "보석이 부족합니다."},
        {S, {1500, 5'000'000'000}, "골드가 부족합니다."},
        {S, {1500, 5'000'000'001}, ""},
        {C, {1000, 0}, ""},
        {M, {.rubies = 200}, "루비가 부족합니다."},
        {M, {.rubies = 201}, ""},
    };
    for (const auto& [grade, funds, refusal] : cases) {
        fund(funds);
        EXPECT_EQ(pay_for_draw(grade).value_or(""), refusal);
        // A refused payment must leave nothing to settle. After an accepted one, this call also
        // clears the debt before the next case.
        EXPECT_EQ(settle_draw().has_value(), refusal.empty());
        EXPECT_EQ(wallet::diamonds(), refusal.empty() ? 0 : funds.diamonds);
    }
}

TEST_F(Relics, EachGateRefusesInItsOwnWords) {
    open_all_grades();
    fund({10'000'000, 1'000'000'000'000'000'000, 1000});
    const std::tuple<int, engine::Key<int>, std::string> cases[] = {
        {B, keys::artifact_isMax(C), "C등급 아티펙트를 각10개이상 획득하셔야\nB등급 아티펙트를 뽑을 수 있습니다."},
        {SSS, keys::artifact_isMax(SS), "SS등급 아티펙트를 각100개이상 획득하셔야\nSSS등급"},
        {M, keys::artifact_cnt(SSS, 8), "SSS등급 아티펙트를 각100개이상 획득하셔야\nM등급"},
        {L, keys::pvp_intNowLv(8), "PVP 8종장비의 레벨이 25이상되어야\nL등급"},
        {U, keys::chowor_num(4), "PVP 4종장비의 초월이 +50% 이상되어야\nU등급"},
    };
    for (const auto& [grade, key, words] : cases) {
        // Closes one gate by a single unit. The tally below opens it again, so each row meets just
        // its own refusal.
        key.take(1);
        EXPECT_THAT(pay_for_draw(grade), Optional(HasSubstr(words)));
        EXPECT_THAT(buy_set(relic_sets(grade).front()).message, HasSubstr(words));
        key.tally(1);
    }
    EXPECT_EQ(wallet::diamonds(), 10'000'000);
}

TEST_F(Relics, ADrawPicksAmongKindsBelowTheCapAndAFullGradeIsRefunded) {
    open_all_grades();
    player::add_relic_set(A, 20);
    keys::artifact_isMax(A).set(0);
    for (const int kind : {2, 7}) keys::artifact_cnt(A, kind).set(19);
    fund({3000, 15'000'000'001});
    // Only kinds 2 and 7 are below the cap of 20, so roll 1 picks kind 7 and roll 0 then picks
    // kind 2, the last one left. That fills the grade, and the third draw needs no roll: it names
    // no kind and gives its 1000 diamonds and 5,000,000,000 gold back.
    random.script({1, 0});
    for (const std::optional<int> kind : {std::optional(7), std::optional(2), std::optional<int>()}) {
        ASSERT_FALSE(pay_for_draw(A));
        EXPECT_EQ(settle_draw()->kind, kind);
        EXPECT_EQ(keys::artifact_isMax(A).get(), kind == 7 ? 0 : 1);
    }
    EXPECT_EQ(wallet::diamonds(), 1000);
    EXPECT_EQ(wallet::money(), 5'000'000'001);
    EXPECT_FALSE(settle_draw());

    // Diamonds that came while the wheel turned leave the refund less room than the price took.
    fund({3000, 5'000'000'001});
    ASSERT_FALSE(pay_for_draw(A));
    // Grade A is still full, so settling refunds 1000 diamonds, but there is room for just 1 below
    // INT32_MAX.
    keys::diamond.set(INT32_MAX - 1);
    EXPECT_THAT(settle_draw()->message, HasSubstr("\n(보석 보유 한도에 도달해 일부만 받았습니다)"));
    EXPECT_EQ(wallet::diamonds(), INT32_MAX);
}

TEST_F(Relics, ASetMayReachTheCapButNotPassIt) {
    open_all_grades();
    player::add_relic_set(L, 1590);
    const RelicSet& ten = relic_sets(L).back();
    fund({21'000'000, 1'200'000'000'000'000'000});
    EXPECT_EQ(buy_set(ten).message, "골드가 부족합니다. 필요골드(120경)");
    wallet::add_money(1);
    // One kind at 1591 blocks the whole set, since 1591 + 10 passes 1600. Back at 1590 the
    // purchase lands exactly on the cap.
    keys::artifact_cnt(L, 5).tally(1);
    EXPECT_EQ(buy_set(ten).message, "10set 단위로 뽑을 수 없습니다.\n(이미 1591개를 채운 L급 아티펙트가 존재)");
    keys::artifact_cnt(L, 5).take(1);
    EXPECT_EQ(buy_set(ten).kind, SetOutcome::Kind::bought);
    EXPECT_EQ(relic_count(L, 5), 1600);
    EXPECT_EQ(keys::artifact_isMax(L).get(), 1);
    EXPECT_EQ(wallet::money(), 1);
    EXPECT_EQ(wallet::diamonds(), 0);
}

class RelicWindows : public SceneTest {
protected:
    void start_a_draw() {
        keys::diamond.set(5000);
        enter_quiet_play();
        tap({"bt_package5", "package_win5_garcharBt", "package_win5_sub1_gacharBt"});
    }

    static int relics_of(int grade) {
        int all = 0;
        for (int kind = 0; kind < player::relic_grade(grade).kinds; ++kind) all += relic_count(grade, kind);
        return all;
    }
};

TEST_F(RelicWindows, ASpinIsPaidOnceHoldsItsWindowAndAwardsOnce) {
    start_a_draw();
    // The roll is scripted after the draw has begun, because the kind is chosen when the spin
    // settles. Roll 3 counts from zero, so the request carries art_num=4. The second tap on the
    // draw button must not charge again: 5000 becomes 4000.
    game->rolls({3});
    tap({"package_win5_sub1_gacharBt", "package_win5_sub1_closeBt"});
    EXPECT_THROW(game->tap("garcahr_m_bt"), std::exception);
    game->wait(1.4);
    EXPECT_EQ(game->text("package_win5_sub1_txt"), "뽑는중...");
    game->wait(0.2);
    EXPECT_EQ(game->text("alertMessage_message3"), "축하드립니다.\n\n[C등급] 봉인된 불사생물 (효과: 체력 +2%)");
    EXPECT_THAT(game->requests(), Contains(HasSubstr("&art_num=4&art_cnt=1&Key=" + engine::md5_hex("궁수4"))));
    EXPECT_EQ(wallet::diamonds(), 4000);

    game->wait(3);
    tap({"alertMessage_okBt3", "package_win5_sub1_closeBt"});
    EXPECT_EQ(game->text("package_win5_txt1[3]"), "1");
    tap({"bt_package_close5"});
    EXPECT_THAT(game->requests(), Contains(HasSubstr("&dia=4000&art_c=0,0,0,1,0,0,0,0,0&art_b=0,")));
}

TEST_F(RelicWindows, LeavingOrQuittingDuringASpinStillAwards) {
    start_a_draw();
    game->load(2);
    EXPECT_EQ(relics_of(C), 1);
    restart();
    start_a_draw();
    restart();
    EXPECT_EQ(relics_of(C), 2);
}

TEST_F(RelicWindows, ADrawThatACrashLeftOwingIsAwardedOnReturn) {
    keys::diamond.set(1000);
    // Paying without settling leaves the same stored state as a game that stopped in mid-spin.
    ASSERT_FALSE(pay_for_draw(C));
    enter_quiet_play();
    EXPECT_EQ(relics_of(C), 1);
}

TEST_F(RelicWindows, EveryGradeCanBeDrawnAndBought) {
    open_all_grades();
    enter_quiet_play();
    keys::artifact_isMax(SS).set(1);
    fund({100'000'000, 2'500'000'000'000'000'000, 10'000});
    tap({"bt_package5"});
    int grade = C;
    for (const std::string letter : {"c", "b", "a", "s", "ss", "u", "sss", "l", "m"}) {
        const std::string window = "package_win5_sub" + std::to_string(grade);
        // Counts from what is already owned, as open_all_grades has given out 100 SSS sets. The
        // draw adds one relic, and each set adds its size times the number of kinds.
        int expected = relics_of(grade) + 1;
        tap({"garcahr_" + letter + "_bt", "package_win5_garcharBt", window + "_gacharBt"});
        game->wait(1.8);
        tap({"alertMessage_okBt3", window + "_closeBt", "package_win5_buyBt"});
        tap({"gradeBt(" + std::to_string(grade - 1) + ")"});
        for (const RelicSet& set : relic_sets(grade)) {
            tap({std::string(set.name)});
            expected += set.size * player::relic_grade(grade).kinds;
        }
        EXPECT_EQ(relics_of(grade++), expected) << letter;
        expect_tidy_screen();
        tap({"package_arti_closeBt"});
    }
}

}  // namespace
