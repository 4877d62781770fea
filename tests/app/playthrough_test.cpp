// A newcomer follows the guide from an empty folder. No key is set by hand and no draw is scripted, so a table that
// walls him in, a dead button or a screen without a way out stops him, and the failure names the quest.

#include <fmt/core.h>

#include "app/scripted_player.h"
#include "player/equipment.h"
#include "player/relics.h"
#include "quests/quest.h"
#include "services/platform.h"
#include "support/scene_test.h"

namespace {

namespace piece = player::piece;
namespace relic = player::relic;
using P = ScriptedPlayer;

// A quest and the play that must meet its goal. The lambdas capture nothing, which lets them
// become plain function pointers in a constexpr table; whatever carries over from quest to quest
// lives in the player and the save.
struct Step {
    int quest;
    void (*play)(ScriptedPlayer&);
};

// clang-format off
constexpr Step guide[] = {
    {1,  [](P& p) { p.shoot_target(30); p.raise_arrow(5); }},
    {2,  [](P& p) { p.raise_arrow(15); }},
    {3,  [](P& p) { p.raise_arrow(30); }},
    {4,  [](P& p) { p.raise_passive(2); }},
    {5,  [](P& p) { p.raise_passive(5); }},
    {6,  [](P& p) { p.raise_arrow(50); }},
    {7,  [](P& p) { p.raise_passive(10); }},
    {8,  [](P& p) { p.enhance(piece::bow, 1); }},
    {9,  [](P& p) { p.enhance(piece::arrow, 1); }},
    {10, [](P& p) { p.enhance(piece::armour, 1); }},
    {11, [](P& p) { p.enhance(piece::helmet, 1); }},
    {12, [](P& p) { p.enhance(piece::gloves, 1); }},
    {13, [](P& p) { p.enhance(piece::shoes, 1); }},
    {14, [](P& p) { p.watch_reward_video(3); }},
    {15, [](P& p) { p.draw_relics(relic::C, 1); }},
    {16, [](P& p) { p.buy_relics(relic::C, 10); }},
    {17, [](P& p) { p.enhance_six_pieces(5); }},
    {18, [](P& p) { p.buy_relics(relic::B, 1); }},
    {19, [](P& p) { p.buy_relics(relic::B, 15); }},
    {20, [](P& p) { p.win_duels(1); }},
    {21, [](P& p) { p.win_duels(10); }},
    {22, [](P& p) { p.raise_arrow(100); }},
    {23, [](P& p) { p.run_gold_dungeon(); }},
    {24, [](P& p) { p.raise_arrow(200); }},
    {25, [](P& p) { p.climb_tower(9); }},
    {26, [](P& p) { p.enhance_six_pieces(10); }},
    {27, [](P& p) { p.buy_relics(relic::A, 1); }},
    {28, [](P& p) { p.buy_relics(relic::A, 10); }},
    {29, [](P& p) { p.buy_relics(relic::A, 20); }},
    {30, [](P& p) { p.attend(); }},
    {31, [](P& p) { p.enter_contest(1); }},
    {32, [](P& p) { p.enter_contest(2); }},
    {33, [](P& p) { p.enhance_six_pieces(15); p.buy_relics(relic::S, 1); }},
    {34, [](P& p) { p.buy_relics(relic::S, 10); }},
    {35, [](P& p) { p.buy_relics(relic::S, 35); }},
    {36, [](P& p) { p.climb_tower(99); }},
    {37, [](P& p) { p.raise_passive(20); }},
    {38, [](P& p) { p.win_duels(31); }},
};
// clang-format on

using Playthrough = SceneTest;

TEST_F(Playthrough, ANewcomerFollowsTheGuideByTapsAloneAndPaysNothing) {
    // Each call restarts the game and hands out the driver that `game` points to afterwards. The
    // interstitials are switched on after the restart, so that they are on in the game that is
    // returned.
    ScriptedPlayer newcomer([this]() -> playtest::Driver& {
        restart();
        game->platform().ad_supply.interstitials = true;
        return *game;
    });
    newcomer.sign_up("궁수");
    // The quests run in order on one save, each starting from what the earlier ones earned. Once
    // one quest is stuck, the failures after it would say little, so the ASSERT forms end the test
    // at the first.
    for (const auto& [quest, play] : guide) {
        SCOPED_TRACE(fmt::format("quest {}: {}", quest, quests::find_quest(quest)->goal_text));
        ASSERT_NO_THROW(play(newcomer));
        ASSERT_NO_THROW(newcomer.claim_quest());
        // Claiming must move the guide on by exactly one: after quest 1 the key holds 2. A gap in
        // the table fails here at the latest, since the key would then lag behind the number.
        ASSERT_EQ(keys::guide_num.get(), quest + 1);
    }
    EXPECT_EQ(keys::isInapp.get(), 0);
}

}  // namespace
