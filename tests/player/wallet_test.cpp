/*
 * Checks that money, bars, diamonds and job steps stop at their limits instead of wrapping. Gold
 * that would not fit in 64 bits is cast into bars worth 3e18 each. The tests set the saved keys
 * directly and read the result through the wallet functions.
 */
#include "player/job.h"
#include "support/scene_test.h"

namespace {

using Wallet = RuleTest;
constexpr std::int64_t e18 = 1'000'000'000'000'000'000;

TEST_F(Wallet, NothingOverflows) {
    wallet::set_money(8 * e18);
    wallet::add_money(e18);
    EXPECT_EQ(wallet::bars(), 0);
    // 9e18 + 9e18 is above the 64-bit limit of about 9.22e18, so three bars are cast and 9e18
    // stays.
    wallet::add_money(9 * e18);
    EXPECT_EQ(wallet::money(), 9 * e18);
    EXPECT_EQ(wallet::bars(), 3);
    // With the bars full, gold stops at its own limit and no bar's worth of it is lost.
    keys::gold_money.set(INT32_MAX);
    wallet::add_money(e18);
    EXPECT_EQ(wallet::money(), INT64_MAX);
    EXPECT_EQ(wallet::bars(), INT32_MAX);

    EXPECT_EQ(wallet::add_diamonds(INT32_MAX).added, INT32_MAX);
    EXPECT_EQ(wallet::add_diamonds(250'000).added, 0);
    EXPECT_EQ(wallet::diamonds(), INT32_MAX);
    EXPECT_FALSE(wallet::spend_diamonds(std::int64_t{INT32_MAX} + 1));
    EXPECT_FALSE(wallet::spend_money(-1));
}

TEST_F(Wallet, DamagedGoldIsClampedOrZero) {
    keys::LongMoney.set("99999999999999999999999");
    EXPECT_EQ(wallet::money(), INT64_MAX);
    keys::LongMoney.set("gold");
    EXPECT_EQ(wallet::money(), 0);
}

TEST_F(Wallet, BalancingMovesOneBarAtTheEdgesOfTheBand) {
    // Each row holds gold and bars before, then after. At 7e18 one bar is cast, and at 2e18 - 1
    // one is melted; without a bar to melt or room for another, the gold stays as it was.
    const std::array<std::int64_t, 4> cases[] = {{7 * e18, 0, 4 * e18, 1},
                                                 {7 * e18 - 1, 0, 7 * e18 - 1, 0},
                                                 {2 * e18 - 1, 2, 5 * e18 - 1, 1},
                                                 {2 * e18, 1, 2 * e18, 1},
                                                 {5, 0, 5, 0},
                                                 {7 * e18, INT32_MAX, 7 * e18, INT32_MAX}};
    for (const auto& [gold, bars, gold_after, bars_after] : cases) {
        wallet::set_money(gold);
        keys::gold_money.set(static_cast<int>(bars));
        wallet::balance_bars();
        EXPECT_EQ(wallet::money(), gold_after);
        EXPECT_EQ(wallet::bars(), bars_after);
    }
}

TEST_F(Wallet, JobStepsBeyondTheTopBecomeTickets) {
    keys::quorvel_step.set(138);
    // Two steps reach the top of 140; added counts the other three, which become tickets.
    EXPECT_EQ(player::add_job_steps(5).added, 3);
    EXPECT_EQ(keys::quorvel_step.get(), 140);
    EXPECT_EQ(keys::quorvel_incre_ticket.get(), 3);
    keys::quorvel_incre_ticket.set(INT32_MAX - 1);
    const player::Granted tickets = player::add_job_steps(2);
    EXPECT_EQ(tickets.asked, 2);
    EXPECT_EQ(tickets.added, 1);
}

}  // namespace
