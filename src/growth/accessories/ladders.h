#pragma once

#include <span>

// How a transcendence roll comes to its value: a first draw picks a bucket, and a second a value inside it.
namespace accessories {

struct Bucket {
    int edge;     // the highest first draw that falls into it
    int highest;  // its values begin above the previous bucket's
};

struct Ladder {
    int lowest;
    std::span<const Bucket> buckets;

    int top() const { return buckets.back().highest; }
    int roll() const;
    // The value for a first draw; -1 if that lies outside the buckets.
    int value_for(int ran1) const;
};

// Steps 1 to 5 of armour, helmet, arrow and bow.
const Ladder& item_ladder(int step);
// Steps 1 and 2 of the ring, in the values that windows show.
const Ladder& ring_ladder(int step);

}  // namespace accessories
