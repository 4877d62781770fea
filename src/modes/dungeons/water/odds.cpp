/*
 * Turns a roll into a spirit grade and writes the texts that tell the player the chances. One
 * table serves all degrees: a grade at a degree reads the row `grade - degree`, so a higher degree
 * shifts the whole table towards better grades. The degree itself is kept in the store, and
 * setGarcharDegree brings it up to date with the stored total of draws.
 */
#include "modes/dungeons/water/odds.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "base/text.h"
#include "player/keys.h"

namespace water {
namespace {

// The two columns are kept by hand and must agree: 1% is 10'000'000 in the threshold. Changing one
// chance moves the threshold of its row and of the rows after it, and the last has to stay at
// highest_roll.
struct Odds {
    std::string_view chance;  // as the player reads it
    int threshold;            // the running sum of the chances
};

// By grade, at degree 1.
constexpr std::array<Odds, top_drawn_grade> odds = {{
    {"10.0%", 100'000'000},      {"7.0%", 170'000'000},         {"6.0%", 230'000'000},      {"5.0%", 280'000'000},
    {"4.8%", 328'000'000},       {"4.7%", 375'000'000},         {"4.5%", 420'000'000},      {"4.4%", 464'000'000},
    {"4.3%", 507'000'000},       {"4.2%", 549'000'000},  // 10
    {"4.1%", 590'000'000},       {"4.0%", 630'000'000},         {"3.9%", 669'000'000},      {"3.6%", 705'000'000},
    {"3.5%", 740'000'000},       {"3.4%", 774'000'000},         {"3.3%", 807'000'000},      {"3.2%", 839'000'000},
    {"3.1%", 870'000'000},       {"3.0%", 900'000'000},  // 20
    {"2.0%", 920'000'000},       {"1.7%", 937'000'000},         {"1.3%", 950'000'000},      {"1.2%", 962'000'000},
    {"1.0%", 972'000'000},       {"0.8%", 980'000'000},         {"0.7%", 987'000'000},      {"0.52%", 992'200'000},
    {"0.45%", 996'700'000},      {"0.28%", 999'500'000},  // 30
    {"0.0121%", 999'621'000},    {"0.0041%", 999'662'000},      {"0.0035%", 999'697'000},   {"0.0030%", 999'727'000},
    {"0.0028%", 999'755'000},    {"0.0027%", 999'782'000},      {"0.00265%", 999'808'500},  {"0.0025%", 999'833'500},
    {"0.00238%", 999'857'300},   {"0.00233%", 999'880'600},  // 40
    {"0.00226%", 999'903'200},   {"0.00189%", 999'922'100},     {"0.00186%", 999'940'700},  {"0.00180%", 999'958'700},
    {"0.00171%", 999'975'800},   {"0.00125%", 999'988'300},     {"0.000625%", 999'994'550}, {"0.0003125%", 999'997'675},
    {"0.0001553%", 999'999'228}, {"0.0000772%", 1'000'000'000},  // 50
}};

// The draws that lead from each degree to the next.
constexpr std::array<int, top_degree - 1> txt_garchar_degree = {1000,   5000,   15'000, 25'000, 35'000,
                                                                45'000, 55'000, 70'000, 85'000};

// The total of draws at which a degree is reached.
int txt_garchar_summery(int degree) {
    // Adds up the steps before the degree: 0 for degree 1, 1000 for degree 2, 1000 + 5000 = 6000
    // for degree 3. The degree must lie within 1 to 10.
    return std::accumulate(txt_garchar_degree.begin(), txt_garchar_degree.begin() + degree - 1, 0);
}

double percent_of(const Odds& row) {
    // Cuts off the percent sign before parsing, so "0.52%" gives 0.52.
    return base::parse<double>(row.chance.substr(0, row.chance.size() - 1)).value();
}

std::string own_chance(int grade, int degree) {
    if (grade < degree) return "0%";
    if (grade > degree) return std::string(odds.at(grade - degree).chance);
    // The lowest grade also gets the rolls that fell off the top; the figure shown is an estimate of those.
    const double fallen_off = percent_of(odds.at(top_drawn_grade - degree)) - percent_of(odds.back());
    return base::decimal(fallen_off + percent_of(odds.front())) + "%";
}

}  // namespace

int draw_degree() {
    return std::clamp(keys::dungeon3_garchar_degree.get(), 1, top_degree);
}

void setGarcharDegree() {
    // Climbing from the stored degree means that one set higher than the draws have earned is
    // kept. Several steps can be made at once: 6500 draws at degree 1 pass 1000 and 6000 but not
    // 21'000, which gives degree 3.
    int degree = draw_degree();
    while (degree < top_degree && keys::dungeon3_garchar_cnt.get() >= txt_garchar_summery(degree + 1)) ++degree;
    keys::dungeon3_garchar_degree.set(degree);
}

std::string next_degree_text(int degree, int draws) {
    // The top degree is answered first, as the table of steps has no entry for it and `at` would
    // throw.
    if (degree == top_degree) {
        return fmt::format(
            "※ 다음 뽑기 등급<color=#FF8400FF>(MAX)</color>\n●나의 총 뽑기 횟수 <color=#FF8400FF>({}회)</color>",
            draws);
    }
    // Shows the draws made since the current degree was reached: 8000 draws at degree 3 read
    // 2000/15000. The number is negative if the stored degree is ahead of the draws.
    return fmt::format(
        "※ 다음 뽑기 등급<color=#FF8400FF>({0}등급)</color> 조건\n● 뽑기 횟수 {1}회 달성<color=#FF8400FF> "
        "({2}/{1})</color>",
        degree + 1, txt_garchar_degree.at(degree - 1), std::int64_t{draws} - txt_garchar_summery(degree));
}

int threshold(int grade, int degree) {
    return grade < degree ? 0 : odds.at(grade - degree).threshold;
}

int grade_of_roll(int roll, int degree) {
    // Rolls must start at 1, because a roll of 0 would match the zero threshold of a grade below
    // the degree. At degree 3 a roll of 150'000'000 is above grade 3's 100'000'000 and within
    // grade 4's 170'000'000, so it gives 4.
    for (int grade = 1; grade <= top_drawn_grade; ++grade) {
        if (roll <= threshold(grade, degree)) return grade;
    }
    return degree;
}

std::string chance_text(int grade, int degree) {
    // Grade 5 at degree 3 shows the fifth row's 4.8% and, in brackets, the third row's 6.0%.
    return fmt::format("{} <color=#FFA400FF>({})</color>", odds.at(grade - 1).chance, own_chance(grade, degree));
}

}  // namespace water
