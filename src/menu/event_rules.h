#pragma once

#include <array>
#include <string_view>

// The prizes and rules of the two event games.
namespace menu {

struct LotteryPrize {
    int highest_roll;  // of 1 to 100
    int diamonds;
    std::string_view text;
};

// From the commonest to the jackpot.
inline constexpr std::array<LotteryPrize, 5> lottery_prizes = {{
    {40, 1000, "축하드립니다. \n보석 1,000개 획득!!"},
    {80, 5000, "축하드립니다. \n보석 5,000개 획득!!"},
    {95, 10'000, "축하드립니다. \n보석 10,000개 획득!!"},
    {99, 50'000, "오! 축하드립니다. \n보석 50,000개 획득!!"},
    {100, 1'000'000, "초대박 축하드립니다. \n1%의 확률로 보석 100만개 획득!!"},
}};

// Diamonds for a streak of 1 to 5 wins at rock-paper-scissors.
inline constexpr std::array streak_prizes = {1000, 5000, 30'000, 200'000, 2'000'000};
inline constexpr int longest_streak = streak_prizes.size();

enum class Outcome { draw, win, loss };

// Hands are 1 scissors, 2 rock and 3 paper: each beats the one before it.
constexpr Outcome round_outcome(int myNum, int botNum) {
    return static_cast<Outcome>((myNum - botNum + 3) % 3);
}

}  // namespace menu
