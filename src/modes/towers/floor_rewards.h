#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What the first clear of a floor pays.
namespace towers {

// Their separators are uneven, so they are not made from the amounts.
struct RewardLabels {
    std::string_view gold = "0";
    std::string_view diamonds = "0";
};

struct FloorReward {
    int floor;  // of a milestone; of a band, its last
    RewardLabels labels;
    std::int64_t gold;
    int diamonds;
    int relic_grade = 0;
    int relic_sets = 0;
    int promotion_tickets = 0;
    bool dragon_step = false;
};

// The floors of the main tower that pay more than their band, from the lowest up.
std::span<const FloorReward> milestones();
// Every floor is in one band.
std::span<const FloorReward> reward_bands();

// Creates the flags of paid and cleared floors as 0, where they are missing.
void create_floor_flags();

// Pays the floor unless it was paid before, and returns what to show for that.
// What a first clear paid, as the result window shows it.
struct PaidLabels {
    std::string gold = "0";
    std::string diamonds = "0";
};
PaidLabels pay_first_clear(int floor);

}  // namespace towers
