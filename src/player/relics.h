#pragma once

#include <string_view>
#include <vector>

#include "engine/key.h"

namespace player {

// The grades of relics, numbered as the relic window's tabs.
namespace relic {
enum : int { C = 1, B, A, S, SS, U, SSS, L, M };
}

struct RelicGrade {
    std::string_view letter;
    std::string_view count_keys;
    std::string_view full_key;
    int kinds;
    int cap;           // of each kind; 0 for none
    int first_record;  // the number of its first kind in the server's records
};

const RelicGrade& relic_grade(int grade);
// The count keys of all its kinds.
std::vector<engine::Key<int>> relic_keys(int grade);

int relic_count(int grade, int kind);
// Whether every kind of the grade has at least that count.
bool relics_reach(int grade, int count);
// The kinds that are still below the grade's cap.
std::vector<int> relic_kinds_below_cap(int grade);

// Both may take a count past its cap. They set the grade's full flag once no kind is below it, and never clear it.
void add_relic(int grade, int kind, int amount = 1);
void add_relic_set(int grade, int amount_of_each);
// The same past the caps, leaving the grade's full flag alone.
void add_relics_past_cap(int grade, int amount_of_each);

}  // namespace player
