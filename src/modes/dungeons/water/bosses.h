#pragma once

#include <string>

#include "engine/big_int.h"
#include "engine/key.h"

namespace keys {
// The stage of the next fight, 0 to 11.
inline constexpr engine::Key<int> dun3_stage_step{"dun3_stage_step"};
}  // namespace keys

// The water dungeon's twelve stages: who waits there, and what a win pays.
namespace water {

// Its number among the element dungeons, as the save keys have it.
inline constexpr int element = 3;

inline constexpr int stage_count = 12;
inline constexpr int stages_per_boss = 3;
inline constexpr int fight_seconds = 10;

inline constexpr int getTicketPersent = 20;
inline constexpr int package_stone_factor = 20;

struct Stage {
    std::string_view name;
    int fewest_stones;
    int most_stones;
    int draw_tickets;  // won by chance
};

const Stage& stage(int index);
// The stored one, held within the table.
int chosen_stage();
std::string spr_monster(int index);

struct Boss {
    engine::BigInt hp;
    engine::BigInt def;
};

// HP is 5 × 10^e, where e climbs evenly from 1 to 27 and is rounded. Ten arrows of a new hero fell the first boss, and
// the last one needs nearly every bonus in the game. Defence is a ten-thousandth of HP: a fiftieth of one hit at most,
// for a hero who can win.
Boss dun3_mon(int index);
// The same as the hero meets it, weakened by dragon 5.
Boss boss_of(int index);

// The two rewards of a win, each drawn afresh.
int getStone(int index);
int getTicket(int index);

}  // namespace water
