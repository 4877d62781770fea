#pragma once

#include <cstdint>
#include <string>

#include "engine/big_int.h"

// Amounts in Korean units. The first three show at most two units and drop the rest.
namespace stats {

// "1만 2,345", "3경 7조"; the highest unit is 정.
std::string Bigint2str_rd(const engine::BigInt& number);
// For a number that counts 10,000s: 0 is "0만"; the highest unit is 간.
std::string Bigint2str(const engine::BigInt& ten_thousands);
// "1만 2345", with no commas.
std::string long2ustrD(std::int64_t number);
// "5,000만", "1만 2,345": the same with commas in every unit.
std::string long2ustr_grouped(std::int64_t number);

// The top bar's gold: every unit down to the first empty one, and a line break after 억.
std::string gold_text(std::int64_t gold);

}  // namespace stats
