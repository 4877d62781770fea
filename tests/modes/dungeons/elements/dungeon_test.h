#pragma once

#include <fmt/core.h>

#include "modes/dungeons/elements/element.h"
#include "support/scene_test.h"

// The weakest hero whom the element's gates let in: 1,000,001 HP for fire, and 36 times that for earth.
inline void just_pass_gates(const elements::Element& element) {
    for (int piece = 1; piece <= 8; ++piece) keys::pvp_intNowLv(piece).set(piece <= 6 ? 25 : 20);
    keys::quorvel_HP_max.set(454'546);
    keys::chowor_num(1).set(120);
    keys::chowor_num(2).set(150);
    elements::fire.spirit().set(element.is_fire() ? 0 : 3500);
    element.tickets().set(100);
}

class DungeonTest : public SceneTest {
protected:
    void enter_menu() {
        enter_hub();
        tap({"open_dunMenu", "bt_gameMode5_1"});
        ASSERT_EQ(game->scene(), core::scenes::element_dungeon_menu);
    }
};
