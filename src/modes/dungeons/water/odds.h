#pragma once

#include <string>

// The chances of the spirit draw. Drawing a lot raises the draw degree, and each degree moves the table up one grade.
namespace water {

inline constexpr int top_drawn_grade = 50;
inline constexpr int top_degree = 10;
inline constexpr int highest_roll = 1'000'000'000;

// The stored one, held within 1 to 10: a coupon or a restore may have written any number.
int draw_degree();
// Raises the stored degree to what the total of draws has earned.
void setGarcharDegree();
std::string next_degree_text(int degree, int draws);

// The highest roll that gives the grade; 0 for the grades below the degree.
int threshold(int grade, int degree);
// A roll above every threshold gives the degree itself as the grade.
int grade_of_roll(int roll, int degree);
// The base chance, and the chance at that degree in brackets.
std::string chance_text(int grade, int degree);

}  // namespace water
