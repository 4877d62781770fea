#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/key.h"

// Whether goods will fit under their counts' limits, asked before a price is paid for them. A purchase or an exchange
// whose counted goods cannot all be added is refused, so that nothing is paid for what a limit would keep out.
namespace player {

// What became of a purchase or an exchange: done, or refused with nothing changed. `refusal` says why when a count's
// limit kept the goods out; a lack of the price is told by the sound alone.
struct Deal {
    bool done = false;
    std::string refusal;
};

// So much of a count.
struct Counted {
    engine::Key<int> count;
    std::int64_t amount;
};

// Whether the count can take all of `amount`.
bool fits(engine::Key<int> count, std::int64_t amount);
// The first count that cannot take all that the list brings it; a count that comes twice takes the sum.
std::optional<engine::Key<int>> first_full(std::span<const Counted> goods);

// The name of a count as a line of it reads before the amount: "영혼의 보석 x{}개" is "영혼의 보석".
std::string_view name_before_amount(std::string_view line);
// What a refusal says, with the full count named as its goods read ("보석") and the deal ("구매", "교환", "제작").
std::string full_count_refusal(std::string_view name, std::string_view deal);

}  // namespace player
