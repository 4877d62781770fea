/*
 * Holds the odds and value ranges of the transcendence rolls. roll() makes the first draw on the
 * scale of the last bucket's edge, and value_for() finds the bucket and draws evenly inside it.
 */
#include "growth/accessories/ladders.h"

#include <array>

#include "engine/random.h"

namespace accessories {
namespace {

// Edges are cumulative, so 7000 of 10000 draws give 1 to 50 and the next 1000 give 51 to 100.
// Edges and values must both rise along a table.
constexpr Bucket transcendence[] = {{7000, 50}, {8000, 100}, {8700, 150}, {9300, 180}, {9900, 197}, {10000, 200}};
constexpr Bucket awakening[] = {{8000, 250}, {8600, 300}, {9200, 350}, {9600, 380}, {9950, 395}, {10000, 400}};
constexpr Bucket mythic[] = {{8000, 450}, {8700, 500}, {9200, 550}, {9600, 580}, {9970, 595}, {10000, 600}};
constexpr Bucket legendary[] = {{8000, 650}, {8700, 700}, {9200, 750}, {9600, 780}, {9970, 795}, {10000, 800}};
constexpr Bucket epic[] = {{4000, 850}, {7000, 900}, {8500, 950}, {9500, 980}, {9800, 1100}, {10000, 1200}};

constexpr Bucket ring_transcendence[] = {
    {500'000, 120}, {720'000, 150}, {840'000, 170}, {910'000, 190}, {940'000, 220},
    {954'000, 240}, {964'000, 260}, {973'000, 280}, {981'000, 300}, {988'000, 330},
    {993'000, 370}, {996'000, 400}, {998'000, 430}, {999'500, 460}, {1'000'000, 500},
};
constexpr Bucket ring_awakening[] = {
    {500'000, 600}, {720'000, 650}, {840'000, 680}, {910'000, 700}, {940'000, 720},
    {954'000, 740}, {964'000, 760}, {973'000, 780}, {981'000, 800}, {988'000, 830},
    {993'000, 870}, {996'000, 900}, {998'000, 930}, {999'500, 960}, {1'000'000, 1000},
};

// Each ladder begins one above the top of the one before, so a value also tells its step.
constexpr std::array<Ladder, 5> item_ladders = {
    {{1, transcendence}, {201, awakening}, {401, mythic}, {601, legendary}, {801, epic}}};
constexpr std::array<Ladder, 2> ring_ladders = {{{86, ring_transcendence}, {501, ring_awakening}}};

}  // namespace

int Ladder::roll() const {
    return value_for(engine::random_int(1, buckets.back().edge + 1));
}

int Ladder::value_for(int ran1) const {
    int from = lowest;
    for (const Bucket& bucket : buckets) {
        // For a first draw of 7500 the first bucket is passed, from becomes 51, and the value is
        // drawn from 51 to 100. A draw below 1 matches no bucket and ends in -1.
        if (ran1 >= 1 && ran1 <= bucket.edge) return engine::random_int(from, bucket.highest + 1);
        from = bucket.highest + 1;
    }
    return -1;
}

const Ladder& item_ladder(int step) {
    return item_ladders.at(step - 1);
}

const Ladder& ring_ladder(int step) {
    return ring_ladders.at(step - 1);
}

}  // namespace accessories
