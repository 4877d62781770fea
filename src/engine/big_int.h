#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>

namespace engine {

// An integer of any size; division truncates. Never hold one of its expressions in `auto`.
using BigInt = mpz_class;

// By the rules of base::parse.
std::optional<BigInt> parse_big(std::string_view text);
// The whole part of the number's first 15 significant digits.
BigInt to_big(double number);

}  // namespace engine
