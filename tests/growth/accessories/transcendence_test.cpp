/*
 * Checks the random upgrades of equipment and accessories, first as rules and then through the
 * game's windows. The rule tests script the draws, call the roll functions and compare the stored
 * value, the status text and the wallet. The window tests queue draws in a running game, tap the
 * buttons a player would and read what is shown. Both share the persistent keys, so each test sets
 * the levels, values and currency it depends on before rolling. Budgets are often exact, which
 * makes a final balance of zero prove that nothing was charged twice or for free.
 */
#include <fmt/core.h>

#include "growth/accessories/ladders.h"
#include "growth/accessories/ring.h"
#include "growth/equipment/pictures.h"
#include "player/equipment.h"
#include "player/relics.h"
#include "support/scene_test.h"

namespace {

using namespace accessories;
using namespace player::transcendence;
using testing::Contains;
using testing::HasSubstr;

// Puts the ring's requirements at their exact minimum: the test of the numbered conditions takes 1
// from several of these keys and each time finds one unmet. Raising a value here would make that
// test pass over its threshold. The last line switches the ring on, so that rolls are not refused
// for that reason.
void meet_ring_conditions() {
    keys::intNowLv(1).set(50);
    keys::intNowLv(2).set(2000);
    for (int piece = 1; piece <= 8; ++piece) keys::pvp_intNowLv(piece).set(25);
    for (const int item : items) keys::chowor_num(item).set(350);
    keys::max_stage.set(1000);
    player::add_relic_set(player::relic::SSS, 200);
    keys::chowor_num_on(ring).set(1);
}

using Transcendence = RuleTest;

TEST_F(Transcendence, BothEdgesOfEveryBucketGiveExactlyItsValues) {
    using Numbers = std::vector<int>;
    // Weights are shares of the first draw and add up to 10,000 for items and 1,000,000 for rings.
    const Numbers mythic = {8000, 700, 500, 400, 370, 30};
    const Numbers rings = {500'000, 220'000, 120'000, 70'000, 30'000, 14'000, 10'000, 9000,
                           8000,    7000,    5000,    3000,   2000,   1500,   500};
    // Bounds hold one entry more than weights: bucket i yields bounds[i] up to bounds[i + 1] - 1.
    // On the first item ladder, draws 1 to 7000 yield 1 to 50, and the last 100 draws yield 198 to
    // 200.
    const std::tuple<Ladder, Numbers, Numbers> cases[] = {
        {item_ladder(1), {7000, 1000, 700, 600, 600, 100}, {1, 51, 101, 151, 181, 198, 201}},
        {item_ladder(2), {8000, 600, 600, 400, 350, 50}, {201, 251, 301, 351, 381, 396, 401}},
        {item_ladder(3), mythic, {401, 451, 501, 551, 581, 596, 601}},
        {item_ladder(4), mythic, {601, 651, 701, 751, 781, 796, 801}},
        {item_ladder(5), {4000, 3000, 1500, 1000, 300, 200}, {801, 851, 901, 951, 981, 1101, 1201}},
        {ring_ladder(1), rings, {86, 121, 151, 171, 191, 221, 241, 261, 281, 301, 331, 371, 401, 431, 461, 501}},
        {ring_ladder(2), rings, {501, 601, 651, 681, 701, 721, 741, 761, 781, 801, 831, 871, 901, 931, 961, 1001}},
    };
    for (const auto& [ladder, weights, bounds] : cases) {
        int edge = 0;
        for (std::size_t i = 0; i < weights.size(); edge += weights[i++]) {
            // The first and last draw of the bucket, such as 1 and 7000, then 7001 and 8000. A
            // boundary that is off by one puts one of them in a neighbouring bucket.
            for (const int first_draw : {edge + 1, edge + weights[i]}) {
                std::set<int> values;
                // The first draw alone is scripted, so the value varies within the bucket. No
                // bucket spans more than 100 values, so 2000 rolls are expected to meet both ends.
                for (int n = 0; n < 2000; ++n) {
                    random.script({first_draw});
                    values.insert(ladder.roll());
                }
                EXPECT_EQ(*values.begin(), bounds[i]) << first_draw;
                EXPECT_EQ(*values.rbegin(), bounds[i + 1] - 1) << first_draw;
            }
        }
        // The loop leaves edge at the sum of the weights, so these two draws lie just outside the
        // ladder on either side.
        EXPECT_EQ(ladder.value_for(0), -1);
        EXPECT_EQ(ladder.value_for(edge + 1), -1);
    }
}

// The helmet starts at the first ladder's top with its switch off, and the switch is what gets
// reported. Once it is on, the top is named; on the second ladder 200% is no longer the top, so
// the price decides.
TEST_F(Transcendence, AnItemRefusesBySwitchThenTopThenPrice) {
    keys::chowor_num(helmet).set(200);
    keys::diamond.set(249'999);
    keys::ruby.set(9);
    EXPECT_EQ(roll_item(1, helmet, 1).value_line, "방어 +200% (초월 OFF상태)");
    keys::chowor_num_on(helmet).set(1);
    EXPECT_EQ(roll_item(1, helmet, 5).value_line, "방어 +200%(MAX)");
    EXPECT_EQ(roll_item(2, helmet, 5).value_line, "방어 +200% (보석이 부족)");
    EXPECT_EQ(roll_item(5, helmet, 1).value_line, "방어 +200% (루비가 부족)");
    // The ruby message for ten rolls has no space before its last word, unlike the one for a
    // single roll; both spellings are pinned.
    EXPECT_EQ(roll_item(5, helmet, 10).value_line, "방어 +200% (루비가부족)");
    EXPECT_EQ(wallet::diamonds(), 249'999);
    EXPECT_EQ(wallet::rubies(), 9);
}

TEST_F(Transcendence, TheBestOfABatchReplacesEvenABetterValue) {
    keys::chowor_num_on(armour).set(1);
    keys::chowor_num(armour).set(190);
    keys::diamond.set(50'000);
    // Draws go in pairs, bucket then value. 8001 falls in the third bucket, 101 to 150, and gives
    // 120, the best of 5, 120, 7, 99 and 50. It replaces the stored 190 even though it is lower.
    random.script({1, 5, 8001, 120, 1, 7, 7001, 99, 1, 50});
    EXPECT_EQ(roll_item(1, armour, 5).value_line, "현재 초월 능력치 : 체력 +120%");
    EXPECT_EQ(wallet::diamonds(), 0);
}

TEST_F(Transcendence, EachRingConditionIsNamedByItsNumber) {
    const std::pair<engine::Key<int>, int> cases[] = {
        {keys::intNowLv(1), 1},     {keys::intNowLv(2), 1}, {keys::pvp_intNowLv(7), 2},   {keys::pvp_intNowLv(6), 3},
        {keys::chowor_num(bow), 4}, {keys::max_stage, 5},   {keys::artifact_cnt(7, 8), 6}};
    meet_ring_conditions();
    for (const auto& [key, number] : cases) {
        // One requirement at a time falls 1 short and is restored afterwards, so the number
        // returned can come from no other.
        key.take(1);
        EXPECT_EQ(unmet_ring_condition(), number);
        key.tally(1);
    }
    EXPECT_EQ(unmet_ring_condition(), 0);
}

TEST_F(Transcendence, TheGuaranteeIsAFloorAndAtItsLastStepKeepsTheBetterValue) {
    meet_ring_conditions();
    keys::diamond.set(400'000);
    keys::chowor_num6_ticket.set(1);
    // The ring is stored as the shown percentage less 85, so the rolled 120% is 35. Step 3 lifts
    // it to 165, which is 250%. The floor of step 7 is 450%, or 365, yet the better 400 stays; at
    // step 0 the same 400 is lost to 35. Steps 8 and -1 act like no guarantee.
    for (const auto& [guarantee, stored] : {std::pair{0, 35}, {3, 165}, {7, 400}, {8, 35}, {-1, 35}}) {
        keys::chowor6_iap_step.set(guarantee);
        keys::chowor_num(ring).set(400);
        random.script({1, 120, 2});
        // The status names the rolled value even where the guarantee stores a higher one.
        EXPECT_THAT(roll_ring(1).status, testing::StartsWith("초월 결과 : +120%"));
        EXPECT_EQ(keys::chowor_num(ring).get(), stored) << guarantee;
    }
    EXPECT_EQ(ring_range_text(1), "크리티컬 데미지: +86% ~ +500% 랜덤 부여");
    // One ticket and 400,000 diamonds cover the five rolls exactly, so a sixth goes unpaid.
    EXPECT_EQ(wallet::diamonds(), 0);
    EXPECT_FALSE(roll_ring(1).paid);
}

TEST_F(Transcendence, OnlyListedPlayersAreFavoured) {
    meet_ring_conditions();
    keys::chowor_num6_ticket.set(9);
    // A favoured player gets 415, which is 500%, the ladder's top. The name in both lists gets it
    // at step 0; the one in the first list alone gets it at step 7 and a plain 35 before that.
    // Others at step 7 get its floor, 365.
    for (const auto& [id, guarantee, stored] :
         {std::tuple{"안쪽", 0, 415}, {"바깥", 0, 35}, {"바깥", 7, 415}, {"남", 7, 365}, {"", 7, 365}}) {
        keys::gameID.set(id);
        keys::chowor6_iap_step.set(guarantee);
        keys::chowor_num(ring).set(0);
        random.script({1, 120, 1});
        roll_ring(1, {"안쪽, 바깥,", "안쪽"});
        EXPECT_EQ(keys::chowor_num(ring).get(), stored) << id;
    }
}

using AccessoryWindows = SceneTest;

TEST_F(AccessoryWindows, AnItemClimbsAllFiveStepsAndAnnouncesEachTop) {
    // The armour's level opens its roll button; the helmet, left alone, shows none.
    player::set_equipment_level(player::piece::armour, 25);
    keys::diamond.set(360'000);
    keys::ruby.set(110);
    enter_quiet_play();
    tap({"bt_game9"});
    EXPECT_FALSE(game->visible("trItem2Bt"));
    const std::pair<std::string, int> steps[] = {{"", 200}, {"2", 400}, {"3", 600}, {"4", 800}, {"5", 1200}};
    for (const auto& [digit, top] : steps) {
        tap({"tr" + digit + "Item1Bt"});
        if (top == 1200) tap({"tri5OkBt_10x(1)"});
        // Empties the recorded requests, so the announcement found below must come from this roll.
        game->requests();
        // 10,000 is the highest first draw and lands in the last bucket, whose highest value is
        // the step's top. In the batch of ten the later rolls are not queued, but the best one
        // wins.
        game->rolls({10'000, top});
        tap({"buy" + digit + "MessageTr1Okbt"});
        EXPECT_EQ(keys::chowor_num(armour).get(), top);
        // The text is percent-encoded: %2c is the comma of 1,200 and %25 the percent sign.
        EXPECT_THAT(game->requests(), Contains(HasSubstr(top == 1200 ? "+%2b1%2c200%25" : "00%25")));
        expect_tidy_screen();
        tap({"buy" + digit + "MessageTr1Cancelbt"});
    }
    EXPECT_EQ(wallet::diamonds(), 0);
    EXPECT_EQ(wallet::rubies(), 0);
}

TEST_F(AccessoryWindows, AnAccessoryShowsOnThePanelAsSoonAsItIsGot) {
    keys::diamond.set(2 * player::accessory_level(1).price);
    enter_quiet_play();
    tap({"bt_game9"});
    for (const int piece : {player::piece::necklace, player::piece::ring}) {
        const int number = piece - player::piece::necklace + 1;
        const std::string picture = fmt::format("cur_pvp_equip{}", piece);
        EXPECT_EQ(game->picture(picture), std::nullopt);
        game->rolls({1});
        tap({fmt::format("enhence{}", number), fmt::format("buyMessageOkbt{}", number)});
        EXPECT_EQ(game->text(fmt::format("en_text{}", number)), fmt::format("{} +1", player::piece_name(piece)));
        EXPECT_EQ(game->picture(picture), equipment::piece_image(piece, player::top_equipment_tier));
        tap({fmt::format("buyMessageCancelbt{}", number)});
    }
}

TEST_F(AccessoryWindows, ASwitchBelongsToItsItem) {
    keys::chowor_num(arrow).set(400);
    keys::chowor_num(bow).set(200);
    enter_quiet_play();
    // The arrow's switch is turned off on the third ladder, so its roll is refused; the bow's
    // switch must still show as on.
    tap({"bt_game9", "tr3Item3Bt", "Tr3bt3_on", "tri3OkBt_5x(3)"});
    EXPECT_EQ(game->text("buy3MessageTr3nowEffect"), "관통 +400% (신화각성 OFF상태)");
    tap({"buy3MessageTr3Cancelbt", "tr2Item4Bt"});
    EXPECT_TRUE(game->visible("Tr2bt4_on"));
}

TEST_F(AccessoryWindows, TheRingGoesFromEnhancementThroughTheSafetySwitchToAwakening) {
    meet_ring_conditions();
    // Takes back one level from the helper's 25, leaving a single enhancement to win.
    keys::pvp_intNowLv(8).set(24);
    // Pays for exactly two enhancement attempts and four rolls, two of each kind.
    keys::diamond.set(2 * player::accessory_level(25).price + 600'000);
    enter_quiet_play();
    // An attempt succeeds when the draw does not exceed the rate, so rate + 1 fails and the rate
    // itself succeeds.
    game->rolls({player::accessory_level(25).pro + 1, player::accessory_level(25).pro});
    tap({"bt_game9", "enhence2", "buyMessageOkbt2"});
    EXPECT_EQ(game->text("nowMessageStatus2"), "강화에 실패 하였습니다.");
    tap({"buyMessageOkbt2", "buyMessageOkbt2"});
    EXPECT_EQ(game->text("en_text2"), "반지 +25");

    // A transcendence roll uses three draws, an awakening roll two. 996,000 ends the bucket of 371
    // to 400, and 720,000 the awakening bucket of 601 to 650.
    game->rolls({996'000, 400, 2, 1'000'000, 500, 2, 720'000, 650, 1, 501});
    // The backup on the way in has switched the ring off.
    tap({"buyMessageCancelbt2", "trItem6Bt", "Trbt6_off"});
    // The second press is held back by the safety switch, so 400% stays and its queued draws
    // remain for later.
    tap({"buyMessageTr5Okbt", "buyMessageTr5Okbt", "closeSys_message"});
    EXPECT_EQ(game->text("buyMessageTr5nowEffect"), "<color=#FF0000FF>크리티컬 초월 데미지 +400%</color>");
    // With the safety switch changed, the first press reaches 500%; the second meets the top and
    // costs nothing.
    tap({"chowor_alert_on", "buyMessageTr5Okbt", "buyMessageTr5Okbt"});
    EXPECT_EQ(game->text("nowMessageStatus5"), "반지초월 +500% (MAX)");
    tap({"buyMessageTr5Cancelbt", "tr2Item6Bt", "buy2MessageTr5Okbt", "buy2MessageTr5Okbt"});
    // The later 501% is reported as the result, while the better 650% stays as the final value.
    EXPECT_EQ(game->text("now2MessageStatus5"), "각성 결과 : +501% \n최종 각성 결과 <color=#00F4FFFF>(650%)</color>");
    EXPECT_EQ(wallet::diamonds(), 0);
    expect_tidy_screen();
}

TEST_F(AccessoryWindows, TheGuaranteeOfferMovesOnAsStepsAreBought) {
    meet_ring_conditions();
    keys::chowor6_iap_step.set(5);
    enter_quiet_play();
    tap({"bt_game9", "openHelpWin", "closeHelpWin", "trItem6Bt", "bt_cho6_iap_open"});
    EXPECT_EQ(keys::getHelp_equip.get(), 1);
    EXPECT_EQ(game->text("txt_ticket_goods"), "반지 초월/각성권 5,000장");
    keys::chowor6_iap_step.set(6);
    // The key is changed behind the window's back, so a frame has to pass before the offer can
    // follow it.
    game->step();
    EXPECT_TRUE(game->visible("buyBt_chowor6_bt7"));
    keys::chowor6_iap_step.set(7);
    game->step();
    EXPECT_FALSE(game->visible("win_cho6_iap7"));
    EXPECT_FALSE(game->visible("bt_cho6_iap_open"));
    EXPECT_EQ(game->text("txt_message_box1"), "크리티컬 데미지: 450% ~ +500% 랜덤 부여");
}

}  // namespace

namespace {

TEST_F(AccessoryWindows, BothRingWindowsSellTheTicketsAndCountThem) {
    meet_ring_conditions();
    enter_quiet_play();
    tap({"bt_game9"});
    // The window of the ring's transcendence, then that of its awakening.
    const struct {
        int ring_value;
        std::string open, buy, count, close;
    } windows[] = {{0, "trItem6Bt", "bt_chowor6_ticket", "chowor6_ticket1", "buyMessageTr5Cancelbt"},
                   {500, "tr2Item6Bt", "bt_chowor6_2ticket", "chowor6_ticket2", "buy2MessageTr5Cancelbt"}};
    int tickets = 0;
    for (const auto& window : windows) {
        // The stored value decides which of the two windows the panel offers: 0 leads to
        // transcendence, 500 to awakening. The step lets the panel notice before its button is
        // tapped.
        keys::chowor_num(ring).set(window.ring_value);
        game->step();
        tap({window.open, window.buy, "store_buy"});
        // Both windows count the same tickets, so the second one must show 10,000.
        tickets += 5'000;
        EXPECT_EQ(game->text(window.count), fmt::format("반지 초월 / 각성권 개수: {}개", tickets)) << window.buy;
        expect_tidy_screen();
        tap({window.close});
    }
    EXPECT_EQ(keys::chowor_num6_ticket.get(), tickets);
}

}  // namespace
