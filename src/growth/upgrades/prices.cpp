/*
 * Works out what a level of the passive, the arrow, the critical chance or the critical damage
 * costs, as a currency, an amount and the text to show. Passive prices are read from tables, one
 * row a level. The others look up the band that holds the level and put its factor into a formula.
 * Passive and arrow prices change from gold to bars at high levels, while critical prices stay in
 * gold. Results depend on the level alone.
 */
#include "growth/upgrades/prices.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text.h"

namespace growth {
namespace {

// The texts are written by hand: they differ from every number format of the game.
struct WrittenPrice {
    // The amount charged; `text` is only shown, so the two must be changed together.
    std::int64_t gold;
    const char* text;
};

constexpr WrittenPrice passive_gold[] = {
    {156'000, "156,000"},
    {372'000, "372,000"},
    {608'000, "608,000"},
    {1'244'000, "1,244,000"},
    {3'889'600, "3,889,600"},
    {11'696'000, "11,696,000"},
    {26'099'200, "26,099,200"},
    {32'099'200, "32,099,200"},
    {56'099'200, "56,099,200"},
    {106'099'200, "106,099,200"},
    {150'000'000, "150,000,000"},
    {260'000'000, "260,000,000"},
    {500'000'000, "500,000,000"},
    {1'309'920'000, "1,309,920,000"},
    {2'500'000'000, "2,500,000,000"},
    {4'700'000'000, "4,700,000,000"},
    {11'300'000'000, "11,300,000,000"},
    {21'420'000'000, "21,420,000,000"},
    {45'800'000'000, "45,800,000,000"},
    {97'500'000'000, "97,500,000,000"},
    {145'000'000'000, "145,000,000,000"},
    {235'800'000'000, "235,800,000,000"},
    {550'000'000'000, "550,000,000,000"},
    {1'250'000'000'000, "1조 2,500억"},
    {2'500'000'000'000, "2조 5,000억"},
    {4'500'000'000'000, "4조 5,000억"},
    {10'000'000'000'000, "10조"},
    {15'000'000'000'000, "15조"},
    {25'000'000'000'000, "25조"},
    {40'000'000'000'000, "40조"},
    {60'000'000'000'000, "60조"},
    {80'000'000'000'000, "80조"},
    {120'000'000'000'000, "120조"},
    {200'000'000'000'000, "200조"},
    {350'000'000'000'000, "350조"},
    {550'000'000'000'000, "550조"},
    {950'000'000'000'000, "950조"},
    {1'250'000'000'000'000, "1,250조"},
    {2'000'000'000'000'000, "2,000조"},
    {3'500'000'000'000'000, "3,500조"},
    {6'000'000'000'000'000, "6,000조"},
    {11'000'000'000'000'000, "1경 1,000조"},
    {20'000'000'000'000'000, "2경"},
    {31'000'000'000'000'000, "3경 1,000조"},
    {52'000'000'000'000'000, "5경 2,000조"},
    {120'000'000'000'000'000, "12경"},
    {200'000'000'000'000'000, "20경"},
    {350'000'000'000'000'000, "35경"},
    {550'000'000'000'000'000, "55경"},
    {800'000'000'000'000'000, "80경"},
    {1'100'000'000'000'000'000, "110경"},
    {1'300'000'000'000'000'000, "130경"},
    {1'500'000'000'000'000'000, "150경"},
    {2'000'000'000'000'000'000, "200경"},
    {2'500'000'000'000'000'000, "250경"},
};
// From the level after the last one that gold buys.
constexpr std::array passive_bars = {5, 10, 20, 50, 100, 170, 240, 500, 700, 1000, 1500, 2000};

struct ArrowBand {
    // Inclusive. Bands must be listed with this rising, since band_of takes the first that fits.
    int last_level;
    // 64 bits wide so that the whole product in arrow_price is too: 350,000 * 13,999 alone is
    // beyond 32 bits.
    std::int64_t weight;
    float factor;
};

constexpr ArrowBand arrow_bands[] = {
    {19, 30, 1.6f},       {39, 30, 2.1f},        {59, 30, 4.2f},        {69, 30, 7.5f},        {79, 30, 11.6f},
    {89, 30, 14.6f},      {95, 30, 18.6f},       {120, 30, 45.3f},      {124, 100, 85.3f},     {129, 100, 100.3f},
    {134, 150, 130.3f},   {139, 150, 150.3f},    {144, 200, 150.3f},    {150, 250, 160.3f},    {156, 250, 170.3f},
    {162, 300, 190.3f},   {168, 350, 210.3f},    {174, 350, 250.3f},    {180, 400, 250.3f},    {186, 450, 250.3f},
    {192, 450, 300.3f},   {200, 500, 350.3f},    {208, 550, 400.3f},    {216, 600, 450.3f},    {224, 700, 500.3f},
    {232, 800, 600.3f},   {240, 1000, 650.3f},   {300, 1000, 3650},     {3000, 50000, 3850},   {4000, 100000, 5200},
    {6000, 250000, 8900}, {7000, 250000, 11500}, {8000, 300000, 13500}, {9000, 300000, 18500}, {14000, 350000, 25500},
};
// Bars take over at this level itself, so the last gold band serves 9,001 to 13,999.
constexpr int first_arrow_bar_level = 14000;

struct CriticalBand {
    int last_level;
    float factor;
};

constexpr CriticalBand chance_bands[] = {
    {9, 1.3f}, {19, 1.4f}, {29, 1.5f}, {39, 1.8f}, {49, 2}, {59, 2.3f}, {69, 2.5f}, {79, 3}, {89, 4}, {99, 4.5f},
};
// The dip at level 220 is part of the balance.
constexpr CriticalBand damage_bands[] = {
    {99, 1.4f},  {109, 1.6f}, {119, 1.7f}, {129, 1.8f}, {139, 1.9f}, {149, 2},    {159, 2.1f}, {169, 2.2f},
    {179, 2.3f}, {189, 2.4f}, {199, 2.5f}, {209, 2.6f}, {219, 2.7f}, {239, 2.5f}, {249, 2.8f}, {259, 2.9f},
    {269, 3},    {279, 3.1f}, {289, 3.2f}, {299, 3.3f}, {399, 3.8f}, {499, 4.3f}, {599, 4.8f},
};

template <class Band, std::size_t count>
const Band& band_of(const Band (&bands)[count], int level) {
    // The search stops short of the last band and falls back on it, so a level above the table
    // gets the last band instead of reading past the end. Arrow level 19 gets the first band,
    // level 20 the second.
    return *std::find_if(bands, bands + count - 1, [level](const Band& band) { return level <= band.last_level; });
}

// In 32-bit floats on purpose: a wider product gives other prices.
std::int64_t scaled(std::int64_t base, float factor) {
    // The cast drops any fraction, after the product has been rounded to a float.
    return static_cast<std::int64_t>(static_cast<float>(base) * factor);
}

Price in_gold(std::int64_t amount) {
    return {Currency::gold, amount, base::with_commas(amount)};
}

Price critical_price(std::int64_t level, const CriticalBand& band) {
    // The factor 10 comes after the fraction is dropped, so prices are multiples of 10. Chance
    // level 10 gives 120 * 30 * 10 = 36,000, times 1.4 is 50,400, and the price is 504,000.
    return in_gold(scaled((20 + 10 * level) * 30 * level, band.factor) * 10);
}

int arrow_bars(int level) {
    // One bar more for every 100 levels: 1 at 14,000, 2 at 14,100 and 30 at 16,999. From 17,000 on
    // the amount goes in steps of 40, 70 and 100.
    if (level < 17000) return (level - first_arrow_bar_level) / 100 + 1;
    return level < 18000 ? 40 : level < 19000 ? 70 : 100;
}

}  // namespace

Price in_diamonds(std::int64_t amount) {
    return {Currency::diamonds, amount, base::with_commas(amount)};
}

Price passive_price(int level) {
    // Gold covers levels 1 to 55 and bars 56 to 67, so level 56 costs 5 bars. Beyond that `at`
    // throws, and so it does for level 0, whose index wraps round to a huge number.
    const auto index = static_cast<std::size_t>(level - 1);
    if (index < std::size(passive_gold)) return {Currency::gold, passive_gold[index].gold, passive_gold[index].text};
    const int bars = passive_bars.at(index - std::size(passive_gold));
    return {Currency::bars, bars, fmt::format("{}금괴", bars)};
}

Price arrow_price(int level) {
    if (level >= first_arrow_bar_level) {
        const int bars = arrow_bars(level);
        return {Currency::bars, bars, fmt::format("금괴 {}개", bars)};
    }
    const ArrowBand& band = band_of(arrow_bands, level);
    // Level 10 costs 30 * 10 * 120 = 36,000, times 1.6, which is 57,600. Above level 300 the last
    // term is the bare level, and the bands jump from weight 1,000 to 50,000 at the same point, so
    // the two limits must move together.
    return in_gold(scaled(band.weight * level * (level <= 300 ? 10 * level + 20 : level), band.factor));
}

Price critical_chance_price(int level) {
    return critical_price(level, band_of(chance_bands, level));
}

Price critical_damage_price(int level) {
    return critical_price(level, band_of(damage_bands, level));
}

}  // namespace growth
