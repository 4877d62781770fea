#pragma once

#include <array>
#include <string_view>

#include "engine/key.h"

// The spirit draw: what it costs, and what one draw does.
namespace water {

struct BatchSize {
    int draws;
    int paid_draws;
    double seconds_each;
};

inline constexpr std::array<BatchSize, 3> batch_sizes = {{{1, 1, 0.05}, {11, 10, 0.05}, {55, 50, 0.01}}};

struct Currency {
    engine::Key<int> stock;
    int price;  // of one draw
    std::string_view name;
    std::string_view unit;
    std::string_view lacking;

    int cost(const BatchSize& size) const { return price * size.paid_draws; }
};

// Stones, rubies and draw tickets; the server's log knows them by these numbers, 0 to 2.
inline constexpr int currency_count = 3;
Currency currency(int kind);
// Takes the price of a batch that the player can afford. Its draws are owed from then on, and the save says so.
void pay(int kind, const BatchSize& size);
int draws_owed();
// Makes one of them and returns its grade. The degree rises only after the last, so a batch is drawn at one degree.
int draw_owed_spirit();

// Nicknames, separated by commas.
struct Favoured {
    // Their 501st to 1001st draws are lifted into the top grade's band, unless their best spirit is of that grade.
    std::string_view ids;
    // Their count of those draws goes back to 250 whenever such a roll does not stand.
    std::string_view counter_reset_ids;
};

// The grade of one draw. A roll in the top grade's band stands one time in three, and is otherwise rolled once more.
int roll_grade(int degree, const Favoured& favoured = {});

}  // namespace water
