#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/key.h"

// The chain of guide quests: what each asks, says and pays.
namespace quests {

struct Goal {
    enum class Kind {
        unprepared,  // shown, but never paid
        all_reach,   // every key is at least `needed`
        any_reaches,
        flag,  // the key is exactly 1
        contest_damage,
        dungeon_gold,
    };
    // What follows the goal's text. The floors cleared are one less than the highest floor unlocked.
    enum class Progress { none, level, floors };

    Kind kind = Kind::unprepared;
    std::vector<engine::Key<int>> keys;
    int needed = 0;
    Progress progress = Progress::none;

    bool is_met() const;
};

// Gold or bars, never both.
struct Reward {
    std::int64_t gold = 0;
    int bars = 0;
    int diamonds = 0;
    int rubies = 0;

    // Returns what the limits of the counts let it add: the success text, or in its words what fitted and why.
    std::string pay(std::string_view success_text) const;
    // One for each thing that it pays: "20만 골드".
    std::vector<std::string> labels() const;
    // Each amount with the name of its count.
    std::array<std::pair<std::int64_t, const char*>, 4> parts() const;
};

struct Quest {
    const char* name;
    const char* goal_text;
    Goal goal;
    Reward reward;
    // Their blanks and commas are uneven, so they are not made from the amounts.
    const char* success_text;
    const char* explanation;
};

// Quest n is element n - 1.
std::span<const Quest> chain();
// Null for a number outside the chain.
const Quest* find_quest(int number);

std::string title_of(int number);
std::string goal_with_progress(const Quest& quest);

// Turns surplus gold into at most two bars, which leaves room for a reward.
void exchgMoney();

}  // namespace quests
