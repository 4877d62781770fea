/*
 * Answers whether a product id may be bought at this moment by reading ownership flags, purchase
 * counters and relic stocks; it grants nothing and counts no purchase. A dragon product is settled
 * first because it has a verdict of its own, and other ids pass through a chain of checks that
 * stops at the first refusal. An id that no check recognises comes out as allowed, so a new
 * limited product needs an entry here.
 */
#include "shop/limits.h"

#include <algorithm>
#include <map>

#include "player/dragons.h"
#include "player/relics.h"
#include "shop/keys.h"

namespace shop {
namespace {

// The dragon that the product raises, or 0.
int dragon_of(std::string_view id) {
    // Dragon 1 has two product ids, and both are held to the same counter and cap.
    static const std::map<std::string_view, int> dragons = {
        {"pet_dragon", 1},      {"new_pet_dragon", 1},  {"new_pet_dragon2", 2}, {"new_pet_dragon3", 3},
        {"new_pet_dragon4", 4}, {"new_pet_dragon5", 5}, {"new_pet_dragon6", 6}};
    const auto found = dragons.find(id);
    // The 0 lets check_limit look up and test the dragon in one condition.
    return found == dragons.end() ? 0 : found->second;
}

bool is_owned_assistant(std::string_view id) {
    static const std::map<std::string_view, engine::Key<int>> flags = {{"assistant_tank", keys::isBuyed_tank},
                                                                       {"assistant_fly", keys::isBuyed_fly},
                                                                       {"girl1", keys::isBuyed_girl(1)},
                                                                       {"girl2", keys::isBuyed_girl(2)}};
    const auto found = flags.find(id);
    // Ownership is the presence of the flag; its stored value is not read.
    return found != flags.end() && found->second.exists();
}

bool is_sold_out_event(std::string_view id) {
    // The store no longer offers these three, so passing their check starts nothing.
    static const std::vector<EventPackage> past = {{"package_event_6m6d2", keys::event_6m16d_cnt, 3},
                                                   {"package_event_6m6d3", keys::forum_cnt(3), 3},
                                                   {"package_event_815a1", keys::event_8m15d1_cnt, 1}};
    for (const auto* packages : {&event_packages(), &past}) {
        const auto found = std::ranges::find(*packages, id, &EventPackage::id);
        if (found == packages->end()) continue;
        found->counter.init();
        // With a limit of 3, counts 0, 1 and 2 still pass and 3 refuses.
        return found->counter.get() >= found->limit;
    }
    return false;
}

}  // namespace

Verdict check_limit(std::string_view id) {
    if (const int dragon = dragon_of(id)) {
        // At a cap of 5, a count of 4 is allowed and 5 gives dragon_full.
        return keys::pet1_cnt(dragon).get() < player::dragon_cap(dragon) ? Verdict::allowed : Verdict::dragon_full;
    }
    const bool refused = is_owned_assistant(id) || is_sold_out_event(id) ||
                         (id == "package_art_u" && !no_relic_is_full(player::relic::U)) ||
                         (id == "cho_dun1_package" && keys::cho_dun_package(1).get() == 1);
    return refused ? Verdict::refused : Verdict::allowed;
}

bool no_relic_is_full(int grade) {
    // If a grade has 4 kinds and one is at its cap, 3 are below it, 3 == 4 fails and package_art_u
    // is refused.
    return std::ssize(player::relic_kinds_below_cap(grade)) == player::relic_grade(grade).kinds;
}

const std::vector<EventPackage>& event_packages() {
    // Being static, the list keeps its address, which is_sold_out_event takes on each call.
    static const std::vector<EventPackage> packages = {
        {"package_event_08m01d1", keys::package_200801_cnt(1), 5},
        {"package_event_08m01d2", keys::package_200801_cnt(2), 1},
        {"package_event_08m01d3", keys::package_200801_cnt(3), 2},
        {"package_event_08m01d4", keys::package_200801_cnt(4), 5},
        {"package_event_08m01d5", keys::package_200801_cnt(5), 2},
    };
    return packages;
}

}  // namespace shop
