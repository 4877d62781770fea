/*
 * Brings a test to the beginner dungeons' menu and supplies a hero who barely meets the road's
 * conditions, so that lowering one key is enough to be refused.
 */
#pragma once

#include "core/scenes.h"
#include "modes/dungeons/beginner/gold_rules.h"
#include "modes/dungeons/beginner/road_rules.h"
#include "player/wallet.h"
#include "support/scene_test.h"

inline constexpr int largest_int = std::numeric_limits<int>::max();

// The weakest hero whom the beginner's road lets in.
inline void just_pass_the_road_gate() {
    for (int grade = 1; grade <= 5; ++grade) keys::artifact_isMax(grade).set(1);
    for (int piece = 1; piece <= 8; ++piece) keys::pvp_intNowLv(piece).set(25);
    for (int piece = 1; piece <= 4; ++piece) keys::chowor_num(piece).set(200);
}

class BeginnerTest : public SceneTest {
protected:
    void enter_menu() {
        enter_hub();
        tap({"open_dunMenu", "bt_gameMode5_2"});
        // A failure here leaves only this helper, and the calling test runs on.
        ASSERT_EQ(game->scene(), core::scenes::beginner_dungeon_menu);
    }
};
