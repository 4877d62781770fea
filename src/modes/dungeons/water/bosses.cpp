/*
 * Holds the stage table and derives from it and the save what a stage's boss endures and what a
 * win pays. Indices run from 0 to 11; chosen_stage clamps the stored one into that range, while
 * stage throws outside it.
 */
#include "modes/dungeons/water/bosses.h"

#include <algorithm>
#include <array>

#include "engine/random.h"
#include "modes/combat/hit.h"
#include "player/dragons.h"
#include "player/keys.h"

namespace water {
namespace {

constexpr std::array<Stage, stage_count> stages = {{
    {"쉬움 1단계", 50, 100, 0},
    {"쉬움 2단계", 101, 200, 0},
    {"쉬움 3단계", 201, 300, 0},
    {"보통 1단계", 301, 500, 0},
    {"보통 2단계", 501, 800, 0},
    {"보통 3단계", 801, 1200, 0},
    {"어려움 1단계", 1201, 1500, 2},
    {"어려움 2단계", 1501, 2000, 2},
    {"어려움 3단계", 2001, 3000, 2},
    {"지옥 1단계", 3001, 5000, 4},
    {"지옥 2단계", 5001, 8000, 4},
    {"지옥 3단계", 8001, 12'000, 6},
}};

constexpr int package_chance_factor = 6;

bool has_package() {
    return keys::dungeon3_package.get() == 1;
}

}  // namespace

const Stage& stage(int index) {
    return stages.at(index);
}

int chosen_stage() {
    return std::clamp(keys::dun3_stage_step.get(), 0, stage_count - 1);
}

std::string spr_monster(int index) {
    return std::array{"water/blowfish", "water/crab", "water/shark", "water/kraken"}.at(index / stages_per_boss);
}

Boss dun3_mon(int index) {
    constexpr int last = stage_count - 1;
    // Adding last / 2 rounds to the nearest: index 1 gives 1 + 31 / 11 = 3, so 5,000 HP. The first
    // boss has 50 HP, and its defence divides down to 0.
    const int exponent = 1 + (26 * index + last / 2) / last;
    const engine::BigInt hp("5" + std::string(exponent, '0'));
    return {.hp = hp, .def = hp / 10'000};
}

Boss boss_of(int index) {
    const Boss boss = dun3_mon(index);
    // Dragons above the cap weaken the boss no further.
    const int dragon5 = std::min(keys::pet1_cnt(5).get(), player::dragon_cap(5));
    return {.hp = combat::hp_after_dragon5(boss.hp, dragon5), .def = boss.def};
}

int getStone(int index) {
    // The upper bound is excluded, hence the + 1: stage 0 draws 50 to 100, or 1,000 to 2,000 in
    // steps of 20 with the package.
    const int stones = engine::random_int(stage(index).fewest_stones, stage(index).most_stones + 1);
    return has_package() ? stones * package_stone_factor : stones;
}

int getTicket(int index) {
    const int tickets = stage(index).draw_tickets;
    // The package lifts 20 to 120, above any roll of 1 to 100, so its owner always gets the
    // tickets where a stage has them.
    const int chance = has_package() ? getTicketPersent * package_chance_factor : getTicketPersent;
    return tickets > 0 && engine::random_int(1, 101) <= chance ? tickets : 0;
}

}  // namespace water
