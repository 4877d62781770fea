#pragma once

#include <string>

#include "engine/controller.h"
#include "player/room.h"

// The water spirits that the player owns. The best one raises the hero's damage.
namespace water {

// Draws give grades 1 to 50; the last two come only from merging.
inline constexpr int top_grade = 52;
inline constexpr int spirits_per_merge = 5;
// From this grade on, a new spirit is announced in the chat.
inline constexpr int announced_grade = 46;

int spirit_count(int grade);
// Also raises the best grade.
void add_spirits(int grade, int count);
// Stores the highest grade that is owned as the best one.
void calcMydun3Effect();
// Turns every five of a grade into one of the next. Refused if there are fewer than five, or no room for all that
// they make.
player::Deal merge_spirits(int grade);

// "물의 정령 3등급" and "최종 공격력 +15%".
std::string spirit_name(int grade);
std::string spirit_bonus_text(int grade);
// The two on two lines, or that there is none.
std::string best_spirit_text(int grade);
// Grade 0 is a grey one.
std::string spirit_image(int grade);

// Has the BestSpirit card of that window follow the store.
void setDun3EffString(engine::Controller& screen, const engine::Widget& window);
// Makes the rows of a list of SpiritRow for grades 1 to `grades`, with each one's picture, name and bonus.
std::vector<engine::Widget> make_spirit_rows(const engine::Widget& window, int grades);

}  // namespace water
