#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/scenes.h"
#include "player/keys.h"

// The fire and the earth dungeon are one design. This is all that tells them apart.
namespace elements {

struct Element {
    int number;
    std::string_view name;       // as in "불의 제련석"
    std::string_view statistic;  // what its spirit and its dragon gear raise
    int spirit_for_boss;         // the spirit option that opens the boss window
    int normal_scene;
    int boss_scene;

    engine::Key<int> tickets() const { return keys::dungeon_ticket(number); }
    engine::Key<int> stones() const { return keys::dungeon_stone(number); }
    engine::Key<int> pieces() const { return keys::dungeon_piece(number); }
    engine::Key<int> spirit() const { return keys::dungeon_effect(number); }
    engine::Key<int> stage() const { return keys::dungeon_stage(number); }
    engine::Key<int> max_stage() const { return keys::dungeon_max_stage(number); }
    // The kind of the next run: `normal_run`, or a boss difficulty.
    engine::Key<int> run_kind() const { return keys::dungeon_nowDun(number); }

    bool is_fire() const { return number == 1; }
};

inline constexpr Element fire{1, "불", "체력", 6200, core::scenes::fire_dungeon, core::scenes::fire_boss};
inline constexpr Element earth{2, "땅", "방어", 5000, core::scenes::earth_dungeon, core::scenes::earth_boss};
inline constexpr std::array both_elements = {fire, earth};

inline constexpr int normal_run = 1;
inline constexpr int top_level = 100;
// A boss run costs these on top of its ticket.
inline constexpr int boss_stones = 100;

}  // namespace elements
