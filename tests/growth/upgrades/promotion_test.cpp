/*
 * Checks promotion draws, from the prize table to the window and the report sent to the server. A
 * draw spends a ticket, turns a roll from 1 to 100 into steps or rubies, and updates the stored
 * progress. The tests script the roll just before confirming, then compare texts, keys and the
 * last request.
 */
#include "growth/upgrades/promotion.h"

#include <map>

#include "base/text.h"
#include "core/request.h"
#include "local_server/server.h"
#include "support/scene_test.h"

namespace {

using Promotion = SceneTest;
using testing::HasSubstr;

TEST(PromotionPrizes, EveryRollWinsSomething) {
    // Steps and rubies can share one sum because their sizes are far apart. A roll that won
    // nothing would show up under 0, and one that won both under a sum such as 3001.
    std::map<int, int> rolls_by_amount;
    for (int roll = 1; roll <= 100; ++roll)
        ++rolls_by_amount[growth::promotion_prize(roll).steps + growth::promotion_prize(roll).rubies];
    EXPECT_EQ(rolls_by_amount, (std::map<int, int>{{1, 40}, {2, 5}, {4, 1}, {3000, 50}, {6000, 4}}));
    EXPECT_EQ(growth::promotion_prize(2).rubies, 6000);
}

TEST_F(Promotion, ADrawSpendsATicketPaysAndIsReported) {
    keys::quorvel_step.set(140);
    keys::quorvel_incre_step.set(199);
    keys::quorvel_incre_ticket.set(2);
    enter_play();
    tap({"incre1_Bt", "open_win_try"});
    game->wait(3);
    // Roll 7 wins 2 steps, so 199 becomes 201, shown as step 101 of the second promotion.
    game->rolls({7});
    game->tap("bt_try_ok");
    EXPECT_EQ(game->text("now_step"), "(2차 승급) 101단계");
    EXPECT_EQ(game->text("now_ticket"), "승급권 보유 현황 : x1개");
    const std::string report = game->requests().back();
    EXPECT_EQ(game->server().answer("/" + report).status, 200);
    // The report ends with its Key, so one extra digit spoils the hash and the server must refuse
    // it.
    EXPECT_EQ(game->server().answer("/" + report + "0").status, 400);
    EXPECT_EQ(base::unescape(report),
              "quorvel_incre_garchar_insert.php?id=궁수&rannum=7&garchar_result=승급 +2단계&ticket=1, 201&Key=" +
                  core::getMD5("궁수7"));

    const int rubies = wallet::rubies();
    tap({"bt_try_chk", "open_win_try"});
    game->rolls({60});
    game->tap("bt_try_ok");
    EXPECT_EQ(wallet::rubies() - rubies, 3000);
    EXPECT_EQ(keys::quorvel_incre_step.get(), 201);
}

TEST_F(Promotion, RefusalsComeInOrderAndSpendNothing) {
    // Three obstacles stand at once: no network, no tickets and a step below 140. Removing them
    // one at a time reveals the order of the checks.
    keys::quorvel_step.set(139);
    enter_play();
    game->wait(0.2);  // the chat opens, and would complain of the network too
    game->network(false);
    tap({"incre1_Bt", "open_win_try", "bt_try_ok"});
    EXPECT_EQ(game->text("txt_sts_rst"), core::no_network_text);
    game->network(true);
    tap({"bt_try_chk", "open_win_try", "bt_try_ok"});
    EXPECT_THAT(game->text("txt_sts_rst"), HasSubstr("부족합니다"));
    keys::quorvel_incre_ticket.set(5);
    tap({"bt_try_chk", "open_win_try", "bt_try_ok"});
    EXPECT_THAT(game->text("txt_sts_rst"), HasSubstr("140단계부터"));
    tap({"bt_try_cancle"});
    EXPECT_EQ(game->text("now_ticket"), "승급권 보유 현황 : x5개");
}

}  // namespace
