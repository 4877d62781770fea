#pragma once

#include <string>

#include "engine/big_int.h"
#include "engine/key.h"

namespace keys {

inline constexpr engine::Key<int> auto_mode1{"auto_mode1"};
inline constexpr engine::Key<std::string> mode1_monster_hp{"mode1_monster_hp"};
inline constexpr engine::Key<std::string> mode1_monster_def{"mode1_monster_def"};

}  // namespace keys

// The monsters of the stage mode, and what beating them pays.
namespace stages {

inline constexpr int last_stage = 6000;

struct StageRow {
    engine::BigInt hp;
    engine::BigInt def;
    std::int64_t rwd_money;
    int rwd_dia;
    int rwd_ruby;
};

// The sheet's row for stage n, 1 to 6000:
//
//   hp        30 × n × 1.0095^(n − 1), cut to four digits: from five arrows of a new hero to about 8e29
//   def       a thousandth of that
//   gold      1000 × n³, which keeps up with the price of arrow levels and sums to about 3e17
//   diamonds  20 + n
//   rubies    1, and one more for every hundred stages
StageRow mode1_mon(int stage);

struct Monster {
    engine::BigInt hp;  // at least 1
    engine::BigInt def;
};

// The stage's monster as the hero meets it: weakened by dragon 5, and by the two bought halvings.
Monster monster_of(int stage);
// The picture changes every hundred stages up to 700.
std::string spr_monster(int stage);
// In seconds.
float time_limit();

// The next stage to fight: at least 1, and beyond the last once all are cleared.
int current_stage();
bool all_stages_cleared();

}  // namespace stages
