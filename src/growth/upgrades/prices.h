#pragma once

#include <cstdint>
#include <string>

namespace growth {

enum class Currency { gold, bars, diamonds };

struct Price {
    Currency currency;
    std::int64_t amount;
    std::string text;  // as the buy button shows it
};

Price in_diamonds(std::int64_t amount);

// What the step from `level` to the next costs, for a level from 1 up to the one below the cap.
Price passive_price(int level);
Price arrow_price(int level);
Price critical_chance_price(int level);
Price critical_damage_price(int level);

}  // namespace growth
