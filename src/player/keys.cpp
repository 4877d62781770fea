/*
 * Builds the shared keys whose spelling needs a special case or a table.
 */
#include "player/keys.h"

#include <array>

#include "player/relics.h"

namespace keys {

Key<int> pet1_cnt(int dragon) {
    // Dragon 1 has no number in its key; dragon 2 has "pet1_2_cnt".
    return dragon == 1 ? Key<int>("pet1_cnt") : KeyFamily<int>("pet1_{}_cnt")(dragon);
}

Key<int> artifact_cnt(int grade, int kind) {
    return KeyFamily<int>(player::relic_grade(grade).count_keys)(kind);
}

Key<int> artifact_isMax(int grade) {
    return Key<int>(player::relic_grade(grade).full_key);
}

Key<int> arena_package(int link) {
    constexpr std::array names = {"isBuyed_2pvp1", "isBuyed_2pvp2", "isBuyed_3pvp1", "isBuyed_3pvp2", "isBuyed_4pvp",
                                  "isBuyed_5pvp",  "isBuyed_6pvp",  "isBuyed_7pvp",  "isBuyed_8pvp"};
    // Link 2 is at index 0 and link 10 at 8; others throw.
    return Key<int>(names.at(link - 2));
}

}  // namespace keys
