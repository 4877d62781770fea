#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/key.h"

// Whether a product may be bought now. The package shop has rules of its own, in packages.h.
namespace shop {

enum class Verdict { allowed, refused, dragon_full };

// Most products have no limit. The check of an event package creates its counter.
Verdict check_limit(std::string_view id);

bool no_relic_is_full(int grade);

// A package that may be bought `limit` times.
struct EventPackage {
    std::string id;  // empty: nothing is on sale for this counter any more
    engine::Key<int> counter;
    int limit;
};
// The five that are on sale.
const std::vector<EventPackage>& event_packages();

}  // namespace shop
