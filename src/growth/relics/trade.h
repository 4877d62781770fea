#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The rules by which relics are drawn and bought: prices, gates, payment and award.
namespace relics {

struct Price {
    std::int64_t diamonds = 0;
    std::int64_t gold = 0;
    std::int64_t rubies = 0;
};

// What to tell the player when something cannot be done; nothing when it can.
using Refusal = std::optional<std::string>;

Price draw_price(int grade);
// The grade's gates in words, one a line.
std::string gates_text(int grade);
// Whether the lower grade that opens this one is complete enough.
Refusal unlock_refusal(int grade);

// Takes the price of one draw, and notes in the store that the draw is owed, so that no crash can lose it.
Refusal pay_for_draw(int grade);

struct Award {
    int grade;
    std::optional<int> kind;  // none: the grade was full, and the price came back
    std::string message;
};

// Gives what the draw that is owed brings, if there is one.
std::optional<Award> settle_draw();

// `size` of every kind of a grade at once. The refusals word their amounts each in its own way.
struct RelicSet {
    std::string_view name;
    int grade;
    int size;
    std::string_view gems_text;  // diamonds, or for M rubies
    std::string_view gold_text;
};

std::span<const RelicSet> relic_sets(int grade);
Price set_price(const RelicSet& set);

struct SetOutcome {
    enum class Kind { bought, refused, refused_silently } kind;
    std::string message;
};

SetOutcome buy_set(const RelicSet& set);

}  // namespace relics
