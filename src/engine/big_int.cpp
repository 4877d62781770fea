/*
 * Makes big integers from text and from doubles, checking the text itself where it comes from a
 * caller.
 */
#include "engine/big_int.h"

#include <algorithm>

#include "base/text.h"

namespace engine {

std::optional<BigInt> parse_big(std::string_view text) {
    text = base::trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Only digits may be left after one sign, so "+-5" and a lone "-" give nullopt. GMP's
    // constructor would throw on such text.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const BigInt magnitude(std::string(text), 10);
    return negative ? BigInt(-magnitude) : magnitude;
}

BigInt to_big(double number) {
    // Cuts at the point and does not round: 12.75 gives 12.
    return BigInt(base::split(base::decimal(number), ".")[0], 10);
}

}  // namespace engine
