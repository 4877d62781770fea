/*
 * Drives the guide quest window through taps and checks the texts it shows and the rewards it
 * pays. A table gives the saved keys, goal and payment of each quest; keys_of turns a row's key
 * text into names, and write stores progress under them. The fixture's claim then presses the
 * reward button and hands back the message that answers it. Progress, quest number and wallet all
 * live in the current save, so a test enters the hub first, then sets up the save, and claims
 * last.
 */
#include "base/text.h"
#include "support/scene_test.h"

namespace {

using testing::HasSubstr;

// One quest of the chain. A row's place in the table is its quest number, counted from 1, so
// inserting or removing a row shifts the number expected for all rows after it.
struct Case {
    const char* keys;  // separated by blanks; "family[]9" is the nine keys of a family
    // Each key of the row has to hold this value; a sum over the keys does not count. Quest 17
    // wants 5 in six keys, so five keys at 5 and one at 4 are still refused.
    int needed;
    // A row that pays bars has 0 here. The largest amount is 1e18, too little to be cast into a
    // bar when the wallet starts empty, so the gold can be compared exactly.
    std::int64_t gold;
    int bars;
    int diamonds;
    int rubies;
};

// Quests 1 to 156.
// clang-format off
const Case cases[] = {
    {"allow_Lv", 5, 200000, 0, 0, 0},
    {"allow_Lv", 15, 200000, 0, 0, 0},
    {"allow_Lv", 30, 300000, 0, 0, 0},
    {"quorvelPassive_Lv", 2, 500000, 0, 0, 0},
    {"quorvelPassive_Lv", 5, 1000000, 0, 0, 0},
    {"allow_Lv", 50, 10000000, 0, 0, 0},
    {"quorvelPassive_Lv", 10, 10000000, 0, 0, 0},
    {"pvp_intNowLv6", 1, 30000000, 0, 0, 0},
    {"pvp_intNowLv5", 1, 30000000, 0, 0, 0},
    {"pvp_intNowLv1", 1, 30000000, 0, 0, 0},
    {"pvp_intNowLv2", 1, 30000000, 0, 0, 0},
    {"pvp_intNowLv3", 1, 30000000, 0, 0, 0},
    {"pvp_intNowLv4", 1, 30000000, 0, 0, 0},
    {"orvid_cntShow", 1, 30000000, 0, 10000, 0},
    {"artifact1_cnt[]9", 1, 100000000, 0, 10000, 0},
    {"artifact1_cnt[]9", 10, 100000000, 0, 10000, 0},
    {"pvp_intNowLv1 pvp_intNowLv2 pvp_intNowLv3 pvp_intNowLv4 pvp_intNowLv5 pvp_intNowLv6", 5, 100000000, 0, 10000, 0},
    {"artifact2_cnt[]9", 1, 100000000, 0, 10000, 0},
    {"artifact2_cnt[]9", 15, 100000000, 0, 10000, 0},
    {"mission_cnt_now9", 1, 100000000, 0, 30000, 0},
    {"mission_cnt_now10", 10, 100000000, 0, 30000, 0},
    {"allow_Lv", 100, 100000000, 0, 30000, 0},
    {"total_getMoney", 1, 100000000, 0, 30000, 0},
    {"allow_Lv", 200, 100000000, 0, 30000, 0},
    {"max_stage", 10, 200000000000, 0, 50000, 0},
    {"pvp_intNowLv1 pvp_intNowLv2 pvp_intNowLv3 pvp_intNowLv4 pvp_intNowLv5 pvp_intNowLv6", 10, 200000000000, 0, 50000, 0},
    {"artifact3_cnt[]9", 1, 200000000000, 0, 50000, 0},
    {"artifact3_cnt[]9", 10, 200000000000, 0, 50000, 0},
    {"artifact3_cnt[]9", 20, 200000000000, 0, 50000, 0},
    {"getAteend", 1, 200000000000, 0, 50000, 0},
    {"fri_mode1", 2, 200000000000, 0, 50000, 0},
    {"getFrimode2", 1, 200000000000, 0, 50000, 0},
    {"artifact4_cnt[]9", 1, 500000000000, 0, 50000, 0},
    {"artifact4_cnt[]9", 10, 500000000000, 0, 50000, 0},
    {"artifact4_cnt[]9", 35, 500000000000, 0, 50000, 0},
    {"max_stage", 100, 500000000000, 0, 50000, 0},
    {"quorvelPassive_Lv", 20, 500000000000, 0, 50000, 0},
    {"mission_cnt_now9", 31, 500000000000, 0, 50000, 0},
    {"pvp_intNowLv1 pvp_intNowLv2 pvp_intNowLv3 pvp_intNowLv4 pvp_intNowLv5 pvp_intNowLv6", 20, 50000000000000, 0, 50000, 0},
    {"quorvelPassive_Lv", 30, 50000000000000, 0, 50000, 0},
    {"allow_Lv", 300, 50000000000000, 0, 50000, 0},
    {"mission_cnt_now9", 51, 50000000000000, 0, 50000, 0},
    {"mission_cnt_now10", 101, 50000000000000, 0, 50000, 0},
    {"orvid_cntShow2", 1, 50000000000000, 0, 50000, 0},
    {"getDaily1", 1, 50000000000000, 0, 50000, 0},
    {"getDaily2", 1, 50000000000000, 0, 50000, 0},
    {"getEvent1", 1, 50000000000000, 0, 50000, 0},
    {"getEvent2", 1, 50000000000000, 0, 50000, 0},
    {"pvp_intNowLv7", 10, 50000000000000, 0, 50000, 0},
    {"pvp_intNowLv8", 10, 50000000000000, 0, 50000, 0},
    {"pvp_intNowLv7", 25, 50000000000000, 0, 50000, 0},
    {"pvp_intNowLv8", 25, 50000000000000, 0, 50000, 0},
    {"pvp_intNowLv1 pvp_intNowLv2 pvp_intNowLv3 pvp_intNowLv4 pvp_intNowLv5 pvp_intNowLv6 pvp_intNowLv7 pvp_intNowLv8", 25, 100000000000000, 0, 100000, 0},
    {"allow_Lv", 500, 100000000000000, 0, 100000, 0},
    {"artifact5_cnt[]9", 2, 100000000000000, 0, 100000, 0},
    {"artifact5_cnt[]9", 10, 100000000000000, 0, 100000, 0},
    {"getHelp_equip", 1, 100000000000000, 0, 100000, 0},
    {"chowor_num4", 1, 10000000000000000, 0, 100000, 0},
    {"chowor_num3", 1, 10000000000000000, 0, 100000, 0},
    {"chowor_num2", 1, 10000000000000000, 0, 100000, 0},
    {"chowor_num1", 1, 10000000000000000, 0, 100000, 0},
    {"chowor_num4", 200, 10000000000000000, 0, 1000000, 0},
    {"artifact5_cnt[]9", 50, 10000000000000000, 0, 500000, 0},
    {"artifact5_cnt[]9", 100, 10000000000000000, 0, 500000, 0},
    {"chowor_num3", 200, 10000000000000000, 0, 1000000, 0},
    {"allow_Lv", 1000, 10000000000000000, 0, 500000, 0},
    {"chowor_num2", 200, 10000000000000000, 0, 1000000, 0},
    {"quorvelPassive_Lv", 40, 100000000000000000, 0, 500000, 0},
    {"chowor_num1", 200, 10000000000000000, 0, 1000000, 0},
    {"max_stage", 200, 100000000000000000, 0, 1000000, 0},
    {"allow_Lv", 1500, 100000000000000000, 0, 500000, 0},
    {"artifact5_2_cnt[]9", 1, 100000000000000000, 0, 500000, 0},
    {"artifact5_2_cnt[]9", 10, 100000000000000000, 0, 500000, 0},
    {"max_stage", 300, 200000000000000000, 0, 1000000, 0},
    {"artifact5_2_cnt[]9", 50, 100000000000000000, 0, 1000000, 0},
    {"getChatting", 1, 100000000000000000, 0, 500000, 0},
    {"allow_Lv", 2500, 100000000000000000, 0, 500000, 0},
    {"max_stage", 601, 500000000000000000, 0, 2000000, 0},
    {"chowor_num4", 201, 200000000000000000, 0, 1000000, 0},
    {"chowor_num3", 201, 200000000000000000, 0, 1000000, 0},
    {"chowor_num2", 201, 200000000000000000, 0, 1000000, 0},
    {"chowor_num1", 201, 200000000000000000, 0, 1000000, 0},
    {"max_stage", 951, 500000000000000000, 0, 3000000, 0},
    {"allow_Lv", 3500, 200000000000000000, 0, 1000000, 0},
    {"chowor_num4", 400, 200000000000000000, 0, 2000000, 0},
    {"chowor_num3", 400, 200000000000000000, 0, 2000000, 0},
    {"chowor_num2", 400, 200000000000000000, 0, 2000000, 0},
    {"chowor_num1", 400, 200000000000000000, 0, 2000000, 0},
    {"allow_Lv", 4000, 500000000000000000, 0, 2000000, 0},
    {"artifact5_2_cnt[]9", 100, 500000000000000000, 0, 2000000, 0},
    {"artifact6_cnt[]9", 120, 500000000000000000, 0, 3000000, 0},
    {"artifact7_cnt[]6", 20, 1000000000000000000, 0, 5000000, 0},
    {"artifact7_cnt[]6", 50, 1000000000000000000, 0, 5000000, 0},
    {"dungeon1_effect", 1, 1000000000000000000, 0, 5000000, 0},
    {"dungeon2_effect", 1, 1000000000000000000, 0, 5000000, 0},
    {"max_stage", 1501, 1000000000000000000, 0, 10000000, 0},
    {"artifact8_cnt[]4", 10, 1000000000000000000, 0, 20000000, 0},
    {"artifact8_cnt[]4", 20, 1000000000000000000, 0, 100000000, 0},
    {"allow_Lv", 8000, 1000000000000000000, 0, 20000000, 0},
    {"max_stage", 2001, 1000000000000000000, 0, 20000000, 0},
    {"chowor_num4", 401, 1000000000000000000, 0, 10000000, 0},
    {"chowor_num3", 401, 1000000000000000000, 0, 10000000, 0},
    {"chowor_num2", 401, 1000000000000000000, 0, 10000000, 0},
    {"chowor_num1", 401, 1000000000000000000, 0, 10000000, 0},
    {"max_stage", 2501, 0, 10, 50000000, 10000},
    {"chowor_num4", 501, 1000000000000000000, 0, 10000000, 0},
    {"chowor_num3", 501, 1000000000000000000, 0, 10000000, 0},
    {"chowor_num2", 501, 1000000000000000000, 0, 10000000, 0},
    {"chowor_num1", 501, 1000000000000000000, 0, 10000000, 0},
    {"chowor_num4", 600, 1000000000000000000, 0, 30000000, 0},
    {"chowor_num3", 600, 1000000000000000000, 0, 30000000, 0},
    {"chowor_num2", 600, 1000000000000000000, 0, 30000000, 0},
    {"chowor_num1", 600, 1000000000000000000, 0, 30000000, 0},
    {"max_stage", 4001, 1000000000000000000, 0, 50000000, 0},
    {"dungeon1_effect", 5000, 1000000000000000000, 0, 30000000, 0},
    {"dungeon2_effect", 5000, 1000000000000000000, 0, 30000000, 0},
    {"chowor_num4", 601, 1000000000000000000, 0, 30000000, 0},
    {"chowor_num3", 601, 1000000000000000000, 0, 30000000, 0},
    {"chowor_num2", 601, 1000000000000000000, 0, 30000000, 0},
    {"chowor_num1", 601, 1000000000000000000, 0, 30000000, 0},
    {"dungeon3_effect_step", 1, 0, 10, 50000000, 5000},
    {"chowor_num6", 1, 0, 10, 30000000, 0},
    {"dungeon1_effect", 6000, 0, 10, 30000000, 0},
    {"dungeon2_effect", 6000, 0, 10, 30000000, 0},
    {"dungeon3_effect_step", 41, 0, 10, 30000000, 5000},
    {"chowor_num4", 800, 0, 10, 50000000, 0},
    {"chowor_num3", 800, 0, 10, 50000000, 0},
    {"chowor_num2", 800, 0, 10, 50000000, 0},
    {"chowor_num1", 800, 0, 10, 50000000, 0},
    {"chowor_num6", 315, 0, 10, 50000000, 5000},
    {"chowor_num4", 1150, 0, 100, 50000000, 0},
    {"chowor_num3", 1150, 0, 100, 50000000, 0},
    {"chowor_num2", 1150, 0, 100, 50000000, 0},
    {"chowor_num1", 1150, 0, 100, 50000000, 0},
    {"chowor_num6", 375, 0, 100, 50000000, 5000},
    {"dungeon3_effect_step", 46, 0, 100, 50000000, 20000},
    {"dungeon1_dragon_step", 3, 0, 100, 50000000, 0},
    {"dungeon2_dragon_step", 3, 0, 100, 50000000, 0},
    {"allow_Lv", 13000, 0, 100, 50000000, 0},
    {"dungeon1_dragon_step", 5, 0, 100, 50000000, 0},
    {"dungeon2_dragon_step", 5, 0, 100, 50000000, 0},
    {"allow_Lv", 15000, 0, 100, 50000000, 0},
    {"dungeon1_dragon2_step", 3, 0, 100, 50000000, 0},
    {"dungeon1_dragon2_step", 5, 0, 100, 50000000, 0},
    {"dungeon3_effect_step", 47, 0, 100, 20000000, 10000},
    {"max_stage", 4101, 0, 100, 20000000, 10000},
    {"myInfo_PVPdegree", 21, 0, 100, 20000000, 10000},
    {"max_stage", 4301, 0, 100, 20000000, 10000},
    {"chowor_num6", 405, 0, 100, 20000000, 10000},
    {"dungeon3_effect_step", 48, 0, 100, 20000000, 10000},
    {"max_stage", 4501, 0, 100, 20000000, 10000},
    {"chowor_num6", 414, 0, 100, 20000000, 10000},
    {"chowor_num4", 1201, 0, 100, 20000000, 10000},
    {"chowor_num3", 1201, 0, 100, 20000000, 10000},
    {"chowor_num2", 1201, 0, 100, 20000000, 10000},
    {"chowor_num1", 1201, 0, 100, 20000000, 10000},
};
// clang-format on

std::vector<std::string> keys_of(const Case& quest) {
    // A family row splits into its name and its size: "artifact7_cnt[]6" gives "artifact7_cnt" and
    // "6". A row without the brackets comes back in one piece and is split at its blanks instead.
    const auto family = base::split(quest.keys, "[]");
    if (family.size() == 1) return base::split(quest.keys, " ");
    std::vector<std::string> names;
    // Indexes start at 0, so a size of 6 ends at artifact7_cnt[5]. The brackets are part of the
    // saved name.
    for (int kind = 0; kind < std::stoi(family[1]); ++kind)
        names.push_back(family[0] + "[" + std::to_string(kind) + "]");
    return names;
}

// Saves progress in the type that goes with the key: fri_mode1 as text, total_getMoney as a 64-bit
// number, the rest as int. The store keeps a value together with its type, so a quest on a key of
// another type needs its own branch here.
void write(const std::string& key, int value) {
    // Every branch is wrapped in SaveValue because the conditional operator needs one common type,
    // which text and numbers do not have.
    engine::SaveStore::current().set(key, key == "fri_mode1"        ? engine::SaveValue(std::to_string(value))
                                          : key == "total_getMoney" ? engine::SaveValue(std::int64_t{value})
                                                                    : engine::SaveValue(value));
}

class Guide : public SceneTest {
protected:
    // Returns the answer whether the quest was paid or refused. The text is read and the screen
    // checked while the message is still up; closing it last leaves the window ready for the next
    // claim.
    std::string claim() {
        game->tap("GetRward");
        const std::string message = game->text("txt_message");
        expect_tidy_screen();
        game->tap("closeMessage");
        return message;
    }
    // Shows the window for a given quest. The number is saved while the window is closed, so that
    // opening it fills it from the new number and nothing from the previous quest is left on it.
    void open_at(int number) {
        // The first call in a test finds no window to close.
        if (game->visible("guide_quest_con/window")) game->tap("closeWindow");
        keys::guide_num.set(number);
        game->tap("openWindow");
    }
};

// Walks the whole chain in order. Each row is claimed twice, first with its last key one short and
// then with the goal met. The second claim moves the saved number on, so the window is opened once
// and no quest is selected by hand.
TEST_F(Guide, EveryQuestIsRefusedOneShortAndPaidOnceAtItsGoal) {
    enter_hub();
    tap({"openWindow"});
    // Nothing sets guide_num here: the walk relies on a new save starting at quest 1, which the
    // first ASSERT confirms.
    int number = 1;
    for (const Case& quest : cases) {
        SCOPED_TRACE(number);
        // With all balances at 0 before each quest, what the wallet holds after the claim is the
        // reward itself. Gold left from earlier quests would add up and could be cast into bars.
        wallet::set_money(0);
        for (const auto& currency : {keys::gold_money, keys::diamond, keys::ruby}) currency.set(0);
        const auto names = keys_of(quest);
        // All keys get the goal, then the last one is lowered by one. For quest 16 that is 10 in
        // artifact1_cnt[0] to [7] and 9 in [8]. With a single key, the second write replaces the
        // first.
        for (const std::string& key : names) write(key, quest.needed);
        write(names.back(), quest.needed - 1);
        EXPECT_THAT(claim(), HasSubstr("진행중"));
        // A refused claim must not move the chain. If it did, every later row would be held
        // against the wrong quest, so the test ends here.
        ASSERT_EQ(keys::guide_num.get(), number);

        write(names.back(), quest.needed);
        // The message names the quest just finished, so number is raised only in the ASSERT after
        // it.
        EXPECT_THAT(claim(), HasSubstr("[퀘스트" + std::to_string(number) + "] 완료"));
        ASSERT_EQ(keys::guide_num.get(), ++number);
        // Comparing all four balances at once also catches a reward paid in the wrong currency.
        EXPECT_EQ(std::tuple(wallet::money(), wallet::bars(), wallet::diamonds(), wallet::rubies()),
                  std::tuple(quest.gold, quest.bars, quest.diamonds, quest.rubies));
        // Clearing the keys leaves no progress behind, so a quest that read a key its row does not
        // name would find 0 there and not pay.
        for (const std::string& key : names) write(key, 0);
    }
    // Past the last row the claim answers that the quest is still being prepared, and the number
    // stays where it is.
    EXPECT_THAT(claim(), HasSubstr("준비 중"));
    EXPECT_EQ(keys::guide_num.get(), 157);
}

TEST_F(Guide, ShowsProgressAndRewardsAndNothingOutsideTheChain) {
    enter_hub();
    open_at(1);
    EXPECT_EQ(game->text("txt_stage"), "<color=#87FFF0FF>[왕초보]</color> 1. 화살 패시브 강화(1)");
    // In a new save allow_Lv already stands at 1, hence 1 of 5.
    EXPECT_EQ(game->text("txt_contents"), "화살 패시브 5LV 달성\n(1 / 5)");
    EXPECT_EQ(game->text("txt_rwd1"), "20만 골드");
    // Quest 1 pays gold alone, so the second reward stays hidden.
    EXPECT_FALSE(game->visible("obj_rwd2"));
    open_at(25);
    // The window counts one lower than the save: max_stage has to reach 10, which is worded as
    // passing floor 9.
    EXPECT_EQ(game->text("txt_contents"), "벨코르의 탑 9층 돌파\n(0 / 9)");
    // The Korean object particle follows the sound of the number: 25 ends in a vowel and takes 를,
    // while 30 below ends in a consonant and takes 을.
    EXPECT_THAT(claim(), HasSubstr("아직 퀘스트25를 완료하지"));
    open_at(30);
    EXPECT_THAT(claim(), HasSubstr("아직 퀘스트30을 완료하지"));
    open_at(163);
    // Quest 163 is past the rows of the table but has its texts. Joined without blanks they read
    // 100 bars, 20,000,000 diamonds and 10,000 rubies, shortened by 만, the unit of ten thousand.
    EXPECT_EQ(game->text("txt_rwd1") + game->text("txt_rwd2") + game->text("txt_rwd3"), "100 금괴2000만 보석1만 루비");
    // 0 and 164 are the nearest numbers without texts, and the two extremes would expose an index
    // worked out before its range is checked.
    for (const int number : {0, 164, INT32_MAX, INT32_MIN}) {
        open_at(number);
        EXPECT_EQ(game->text("txt_stage"), "");
        EXPECT_FALSE(game->visible("obj_rwd1"));
        EXPECT_THAT(claim(), HasSubstr("준비 중"));
    }
}

TEST_F(Guide, EveryClaimCastsAtMostTwoBarsAndDiamondsNeverWrap) {
    enter_hub();
    open_at(30);
    // This quest wants exactly 1: at 2 the claim is refused, which lets the casting be seen
    // without any reward.
    keys::getAteend.set(2);
    // 9e18 of gold is worth three bars, yet one claim casts two and leaves 3e18 for the next.
    wallet::set_money(3 * wallet::bar_value);
    EXPECT_THAT(claim(), HasSubstr("진행중"));
    EXPECT_EQ(wallet::bars(), 2);

    keys::getAteend.set(1);
    // One below the limit, so of the 50,000 diamonds that quest 30 pays only one fits. The cast to
    // void drops the returned result, as the balance is checked below.
    static_cast<void>(wallet::add_diamonds(INT32_MAX - 1));
    claim();
    // The 3e18 left over makes the third bar; the reward of 2e11 gold is far too small for a
    // fourth.
    EXPECT_EQ(wallet::bars(), 3);
    EXPECT_EQ(wallet::diamonds(), INT32_MAX);

    // Gold is cast only into bars that fit.
    open_at(30);
    // A value of 2 refuses the claim again, so no reward gold mixes in. Just one bar fits below
    // INT32_MAX, and of the 9e18 exactly 6e18 must remain.
    keys::getAteend.set(2);
    keys::gold_money.set(INT32_MAX - 1);
    wallet::set_money(3 * wallet::bar_value);
    claim();
    EXPECT_EQ(wallet::bars(), INT32_MAX);
    EXPECT_EQ(wallet::money(), 2 * wallet::bar_value);
}

}  // namespace
