#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/key.h"

// The rules and the words of enhancing the first six pieces of equipment.
namespace equipment {

inline constexpr int enhanced_pieces = 6;
inline constexpr int evolution_diamonds = 1200;

// Whether the attempt from that level leads into the next tier. The top level counts as such a one.
bool is_evolution(int level);
// "강화" or "진화".
std::string_view attempt_word(bool evolution);
// Of the attempt from a level below the top.
int success_percent(int level);
std::int64_t gold_price(int level);

// 1 to 5.
int step_in_tier(int level);
// "철 갑옷 +3강", from the stored level and tier; and what the next success makes of it.
std::string present_name(int piece);
std::string next_name(int piece);
int next_tier(int piece);
// "체력 +1000", "공속 0.98/s".
std::string effect_text(int piece, int level);
// A probe for `watch`.
std::array<int, 2 * enhanced_pieces> levels_and_tiers();
void create_missing_levels();

// Choices 1 to 3 are the enhancement stones, and 4 to 6 the evolution stones.
inline constexpr int no_stone = 7;

struct Stone {
    bool for_evolution;
    int grade;

    static Stone of_choice(int choice) { return {choice > 3, (choice - 1) % 3 + 1}; }
    engine::Key<int> count() const;
    int bonus() const;
    std::string name() const;
    std::string image() const;
};

// The points that the chosen stone and the fast-growth package add to the rate.
int bonus_percent(int choice);

struct Attempt {
    enum class Result { refused, failed, succeeded } result;
    std::string message;  // none at the top level
};

// Pays, rolls, and on success raises the piece. A failure keeps the gold, the diamonds and the stone spent.
Attempt attempt(int piece, int choice);

}  // namespace equipment
