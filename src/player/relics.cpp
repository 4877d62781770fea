/*
 * Adds and counts relics by grade and kind, with one table row per grade giving its number of
 * kinds and its cap. Grades are numbered from 1 and kinds from 0. The add functions raise the
 * stored counts first and then look at the caps, so the full flag reflects the counts after the
 * addition.
 */
#include "player/relics.h"

#include <array>

#include "player/keys.h"

namespace player {
namespace {

// From SSS on, the keys do not follow the grade's number.
constexpr std::array<RelicGrade, 9> grades = {{
    {"C", "artifact1_cnt[{}]", "artifact1_isMax", 9, 10, 1},
    {"B", "artifact2_cnt[{}]", "artifact2_isMax", 9, 15, 10},
    {"A", "artifact3_cnt[{}]", "artifact3_isMax", 9, 20, 19},
    {"S", "artifact4_cnt[{}]", "artifact4_isMax", 9, 35, 28},
    {"SS", "artifact5_cnt[{}]", "artifact5_isMax", 9, 100, 37},
    {"U", "artifact6_cnt[{}]", "artifact6_isMax", 9, 120, 46},
    {"SSS", "artifact5_2_cnt[{}]", "artifact5_2_isMax", 9, 1500, 55},
    {"L", "artifact7_cnt[{}]", "artifact7_isMax", 6, 1600, 64},
    {"M", "artifact8_cnt[{}]", "", 4, 0, 100},
}};

}  // namespace

const RelicGrade& relic_grade(int grade) {
    // A grade outside 1 to 9 throws std::out_of_range, 0 included, since 0 - 1 wraps to a huge
    // index.
    return grades.at(grade - 1);
}

std::vector<engine::Key<int>> relic_keys(int grade) {
    std::vector<engine::Key<int>> all;
    for (int kind = 0; kind < relic_grade(grade).kinds; ++kind) all.push_back(keys::artifact_cnt(grade, kind));
    return all;
}

int relic_count(int grade, int kind) {
    return keys::artifact_cnt(grade, kind).get();
}

bool relics_reach(int grade, int count) {
    for (int kind = 0; kind < relic_grade(grade).kinds; ++kind) {
        // One kind below the count decides it; surplus of another kind does not make up for it.
        if (relic_count(grade, kind) < count) return false;
    }
    return true;
}

std::vector<int> relic_kinds_below_cap(int grade) {
    const RelicGrade& row = relic_grade(grade);
    std::vector<int> kinds;
    for (int kind = 0; kind < row.kinds; ++kind) {
        // A cap of 0 lists every kind, so grade M never comes out empty and add_relic never sets a
        // full flag for it.
        if (row.cap == 0 || relic_count(grade, kind) < row.cap) kinds.push_back(kind);
    }
    return kinds;
}

void add_relics_past_cap(int grade, int amount_of_each) {
    // Relics come by sets, 20,000 at the most, and all that the game pays stays far below a count's limit.
    for (const engine::Key<int>& count : relic_keys(grade)) static_cast<void>(count.add(amount_of_each));
}

void add_relic(int grade, int kind, int amount) {
    static_cast<void>(keys::artifact_cnt(grade, kind).add(amount));  // as above
    if (relic_kinds_below_cap(grade).empty()) keys::artifact_isMax(grade).set(1);
}

void add_relic_set(int grade, int amount_of_each) {
    // With all nine C kinds at 9, adding one set raises the flag at the ninth kind, when none is
    // below 10 any more.
    for (int kind = 0; kind < relic_grade(grade).kinds; ++kind) add_relic(grade, kind, amount_of_each);
}

}  // namespace player
