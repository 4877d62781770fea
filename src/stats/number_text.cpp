/*
 * Writes amounts as digits followed by Korean units, working on the decimal text in groups of
 * four. Four of the functions are thin: they choose a lowest unit, a highest unit and a comma
 * style for two_units. gold_text has its own loop because it may show more than two units.
 */
#include "stats/number_text.h"

#include <array>

#include "base/text.h"

namespace stats {
namespace {

// Each is 10,000 of the one before.
constexpr std::array units = {"", "만", "억", "조", "경", "해", "자", "양", "구", "간", "정"};
// Indexes into units, so they must match its order.
enum : int { ones = 0, man = 1, eok = 2, gyeong = 4, gan = 9, jeong = 10 };

enum class Commas { none, in_ones, in_every_unit };

// `number` counts the unit `lowest`.
std::string two_units(const engine::BigInt& number, int lowest, int highest, Commas commas) {
    const auto written = [commas](const std::string& count, int unit) {
        const bool grouped = commas == Commas::in_every_unit || (commas == Commas::in_ones && unit == ones);
        return (grouped ? base::group_digits(count) : count) + units.at(unit);
    };
    const std::string digits = number.get_str();
    if (number < 10'000) return written(digits, lowest);

    // Every four digits beyond the first group move up one unit, but at the highest unit the upper
    // part simply grows longer. For 12345 the unit is one above the lowest, the upper part is "1"
    // and the lower 2345. Going through an int drops leading zeros, so 10005 ends in 5.
    const int unit = std::min(highest, lowest + static_cast<int>(digits.size() - 1) / 4);
    const std::size_t upper_digits = digits.size() - 4 * static_cast<std::size_t>(unit - lowest);
    const int lower = std::stoi(digits.substr(upper_digits, 4));
    const std::string upper = written(digits.substr(0, upper_digits), unit);
    return lower == 0 ? upper : upper + " " + written(std::to_string(lower), unit - 1);
}

}  // namespace

std::string Bigint2str_rd(const engine::BigInt& number) {
    return two_units(number, ones, jeong, Commas::in_ones);
}

std::string Bigint2str(const engine::BigInt& ten_thousands) {
    return two_units(ten_thousands, man, gan, Commas::none);
}

std::string long2ustrD(std::int64_t number) {
    return two_units(number, ones, gyeong, Commas::none);
}

std::string long2ustr_grouped(std::int64_t number) {
    return two_units(number, ones, gyeong, Commas::in_every_unit);
}

std::string gold_text(std::int64_t gold) {
    if (gold < 10'000) return base::with_commas(gold);
    std::string text;
    std::int64_t value = 10'000'000'000'000'000;
    // Empty units are skipped only until something has been written. 123456789 passes two units,
    // then gives 1억, a line break, 2345만 and 6789.
    for (int unit = gyeong; unit > ones && (gold >= value || text.empty()); --unit, value /= 10'000) {
        if (gold < value) continue;
        text += std::to_string(gold / value) + units.at(unit) + (unit == eok ? "\n" : " ");
        gold %= value;
    }
    return text + std::to_string(gold);
}

}  // namespace stats
