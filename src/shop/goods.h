#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/key.h"
#include "player/granted.h"
#include "player/room.h"

// What a purchase, a trade or a coupon hands out, written as data:
//
//   using namespace shop::goods;
//   shop::grant({Diamonds{5'000}, Add{keys::pvp_key, 650}, Relics{player::relic::SS, 3}});
//
// `grant` only writes the store, in the order of the list. So it works in any scene, needs no window (they follow the
// store), and lands in the same transaction as the price. No sum wraps: counts stop at their maximum, and gold that
// would leave 64 bits turns into bars. What a maximum cut short comes back, for a message to tell.
//
// A new kind of good is a struct here, an entry of `Good`, and a `give` in goods.cpp.
namespace shop {

struct Good;
using Goods = std::vector<Good>;

namespace goods {

// The wallet's currencies.
struct Gold {
    std::int64_t amount;
};
struct Bars {
    int amount;
};
struct Rubies {
    int amount;
};
struct Diamonds {
    int amount;
    bool all_or_nothing = false;  // none at all if they do not all fit
};

// Any count or flag. A missing key reads 0.
struct Add {
    engine::Key<int> key;
    int amount = 1;
};
// Stops at `top`, and leaves a value that is beyond it alone.
struct AddUpTo {
    engine::Key<int> key;
    int amount;
    int top;
};
// Whatever it held, even if that was more. An assistant goes to work as soon as its flag is set.
struct Set {
    engine::Key<int> key;
    int value = 1;
};
struct SetIfAbsent {
    engine::Key<int> key;
    int value = 1;
};
struct AtLeast {
    engine::Key<int> key;
    int value;
};

// Fever potions of kind 1 to 3, on top of those that a new player starts with.
struct Potions {
    int kind;
    int amount;
};
// So many of every relic of the grade, even beyond its cap. The grade is marked full once all have reached the cap.
struct Relics {
    int grade;
    int each;
    int full_at = 0;  // if not 0, already at this count
};
// Steps beyond the top become promotion tickets. To drop them instead, use AddUpTo.
struct JobSteps {
    int steps;
};
// Fills the eight dragons in order; see getDragon.
struct DragonLevels {
    int levels;
};
// One level of dragon 1 to 6, with the relics that the level reached pays.
struct DragonStep {
    int dragon;
    int full_at = 0;  // as for Relics
};
// Lets the rewards of the tower's band of floors 1 to 4 be taken again.
struct TowerReset {
    int band;
};
// One level for each of the six pieces of equipment, with their tiers and statistics.
struct EquipmentLevel {};
// The top level for one player::piece.
struct TopEquipment {
    int piece;
};

// Conditions.
struct IfAbsent {
    engine::Key<int> key;
    Goods goods;
};
// Given twice while the 1+1 event runs.
struct OnePlusOne {
    Goods goods;
};

using Any =
    std::variant<Gold, Bars, Rubies, Diamonds, Add, AddUpTo, Set, SetIfAbsent, AtLeast, Potions, Relics, JobSteps,
                 DragonLevels, DragonStep, TowerReset, EquipmentLevel, TopEquipment, IfAbsent, OnePlusOne>;

}  // namespace goods

// One of the above.
struct Good {
    template <class Kind>
    Good(Kind kind) : what(std::move(kind)) {}
    goods::Any what;
};

// A good that a count's limit cut short, and what of it was added.
struct Shortfall {
    Good good;
    player::Granted granted;
};
using Shortfalls = std::vector<Shortfall>;

// Returns the goods that did not fit whole, in the order of the list.
[[nodiscard]] Shortfalls grant(const Goods& goods);

// What granting the goods now would add to each count, in the order of the list: gold counts as the bars that it
// would spill into, job steps as the promotion tickets beyond the top step, and a condition as it stands now. Every
// `Add` is here, flags and bookkeeping counters too; goods that stop at a cap of their own are not.
std::vector<player::Counted> counted(const Goods& goods);

// Adds dragon levels to the sum of all eight and deals that sum out again from the first dragon. Dragons that it does
// not reach keep their levels, and levels beyond the last cap are dropped.
void getDragon(int levels);
// Whether the six dragons that are on sale are full.
bool isDraMax();
// What reaching that level of dragon 1 to 6 pays; `each` is 0 for a level that pays nothing.
goods::Relics dragon_relics(int dragon, int level);

struct TowerBand {
    int first_floor;
    int last_floor;
    int bonuses;
};
const TowerBand& tower_band(int band);

}  // namespace shop
