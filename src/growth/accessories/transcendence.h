#pragma once

#include <string>
#include <string_view>

// The five steps through which armour, helmet, arrow and bow roll their percent bonus. Items are numbered as in
// player::transcendence.
namespace accessories {

inline constexpr int item_steps = 5;

struct Step {
    std::string_view name;
    // The value line spells the name in its own ways.
    std::string_view name_on_opening;
    std::string_view name_after_roll;
    int price;
    bool in_rubies;
    int batch;  // rolls at once, at no discount
};

const Step& transcendence_step(int step);
// The step whose button the item shows; 0 for none.
int current_step(int item);
// "체력", "방어", "관통" or "공격".
std::string_view stat_word(int item);
// The value line of a window that has just opened.
std::string opening_line(int step, int item);

// What a press of a roll button came to. An empty text leaves its place as it is.
struct Roll {
    bool paid = false;
    std::string value_line;
    std::string announcement;  // for the chat, to follow the player's name
};

// Pays for that many rolls and stores the best, also when it is worse than what the item had.
Roll roll_item(int step, int item, int rolls);

std::string success_announcement(int item, int step, std::string_view value);

}  // namespace accessories
