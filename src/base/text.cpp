/*
 * Provides number parsing and formatting, splitting and joining, UTF-8 checks, Korean particles
 * and percent codes. The public functions lean on a few shared steps: parse trims before it reads,
 * replace_all is a split followed by a join, fixed and decimal go through rounded, and both
 * escapings go through escape. Nothing is kept between calls, so they can be used in any order.
 */
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace base {
namespace {

// Some of these take two or three bytes, so trim has to compare whole strings rather than single
// chars.
constexpr std::string_view white_space[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                            "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                            "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                            "\u2029", "\u202f", "\u205f", "\u3000"};

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the lead byte at `at` and the `more` bytes that continue it; nothing if one of those is missing.
std::optional<char32_t> code_point(std::string_view text, std::size_t at, int more) {
    // The shifted mask drops the length marker of the lead byte. With two more bytes, 0x3F >> 2 is
    // 0x0F, which keeps the four payload bits. The caller must choose `more` to match the lead
    // byte.
    char32_t code = static_cast<unsigned char>(text[at]) & (0x3F >> more);
    for (std::size_t i = at + 1; i <= at + more; ++i) {
        if (i >= text.size() || !is_continuation(text[i])) return std::nullopt;
        code = code << 6 | (text[i] & 0x3F);
    }
    return code;
}

// Rounds on decimal digits instead of on the binary value. For 2.675 with two decimals the digits
// are padded to "02675...", cut to "02675", and the last 5 carries to give "0268", which is
// written as "2.68".
std::string rounded(double number, int significant, int decimals) {
    // Infinity and NaN are written as zero.
    if (!std::isfinite(number)) number = 0;
    const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significant - 1);
    const auto e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    // The number of digits before the point: 4 for 1234 and -1 for 0.05.
    int whole = std::stoi(scientific.substr(e + 1)) + 1;

    // A spare zero in front takes the carry; one digit behind decides the rounding.
    const int padding = std::max(1, 2 - whole);
    // Small numbers need more zeros so that `whole` becomes at least 2. For 0.05 it is -1, so
    // three zeros go in front and it becomes 2.
    digits.insert(0, padding, '0');
    whole += padding;
    digits.resize(whole + decimals + 1, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    // The carry runs leftwards through the nines and stops at the spare zero at the latest: 9.96
    // with one decimal goes from "099" to "100", which is "10.0".
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    const auto first = digits.find_first_not_of('0');
    if (decimals > 0) digits.insert(whole, ".");
    // Removes the leading zeros but keeps one digit before the point, also when all digits are
    // zero and `first` is npos.
    digits.erase(0, std::min<std::size_t>(first, whole - 1));
    // A result of only zeros loses its sign, so -0.04 with one decimal is "0.0".
    return number < 0 && first != std::string::npos ? "-" + digits : digits;
}

std::string without_trailing_zeros(std::string text) {
    // Without a point the zeros carry value, as in "100", and must stay.
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Works byte by byte, so a character outside ASCII becomes several codes: "é" is "%C3%A9".
std::string escape(std::string_view text, std::string_view marks) {
    std::string escaped;
    for (const char c : text) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (alphanumeric || marks.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

template <class T>
std::optional<T> parse(std::string_view text) {
    text = trim(text);
    // from_chars accepts no leading plus, so it is dropped first. The second test keeps "+-5" from
    // being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" is refused. The last test is for "inf" and "nan",
    // which from_chars accepts for floating types.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The template's body is in this file, so another number type needs its own line here before other
// files can link to it.
template std::optional<int> parse(std::string_view);
template std::optional<std::int64_t> parse(std::string_view);
template std::optional<std::uint64_t> parse(std::string_view);
template std::optional<float> parse(std::string_view);
template std::optional<double> parse(std::string_view);

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator would match forever without moving on, so the text then comes back whole
    // as one field.
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) break;
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string> split_dropping_empty(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields = split(text, separator);
    std::erase(fields, "");
    return fields;
}

std::string join(const std::vector<std::string>& fields, std::string_view separator) {
    std::string text;
    for (const auto& field : fields) {
        // Compares addresses, not contents, so only the first field goes without a separator, even
        // when fields are equal or empty.
        if (&field != fields.data()) text += separator;
        text += field;
    }
    return text;
}

std::string_view trim(std::string_view text) {
    // Passes repeat until one removes nothing, because taking off one kind of space can uncover a
    // kind already tried. Starting from npos makes the first pass run.
    for (auto size = std::string_view::npos; size != text.size();) {
        size = text.size();
        for (const auto space : white_space) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return text;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, so `to` may contain `from`. An empty `from` leaves the
    // text unchanged.
    return join(split(text, from), to);
}

bool is_valid_utf8(std::string_view text) {
    // The lowest code point that needs each number of continuation bytes. Anything below it is an
    // overlong form: C0 80 decodes to 0, which is under 0x80, and is refused.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) continue;
        // Bytes from 0x80 to 0xBF only continue a character, and a lead above 0xF4 would pass
        // 0x10FFFF.
        if (lead < 0xC0 || lead > 0xF4) return false;
        const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        const std::optional<char32_t> code = code_point(text, i - 1, more);
        if (!code) return false;
        i += more;
        // The range from 0xD800 to 0xDFFF is reserved for UTF-16 surrogates and is not valid in
        // UTF-8.
        if (*code < smallest[more] || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF)) return false;
    }
    return true;
}

int character_count(std::string_view text) {
    // Each character has exactly one byte that is not a continuation, so "가a", four bytes with two
    // continuations, counts as 2. This assumes valid UTF-8.
    return static_cast<int>(text.size() - std::ranges::count_if(text, is_continuation));
}

int utf16_length(std::string_view text) {
    // Four-byte characters are the ones from 0x10000 up, which UTF-16 writes as two units, so each
    // adds one.
    const auto needs_a_pair = [](unsigned char byte) { return byte >= 0xF0; };
    return character_count(text) + static_cast<int>(std::ranges::count_if(text, needs_a_pair));
}

std::string with_commas(std::int64_t number) {
    return group_digits(std::to_string(number));
}

std::string group_digits(std::string digits) {
    const int first = digits.starts_with('-') ? 1 : 0;
    // Goes from right to left so that an inserted comma does not move the places still to come.
    // Stopping at `first` keeps a comma from following the sign: "-123456" becomes "-123,456".
    for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3) digits.insert(at, ",");
    return digits;
}

namespace {

enum class Ending { vowel, rieul, consonant };

// How the last syllable that is read aloud ends.
Ending last_sound(std::string_view word) {
    while (word.ends_with('>') && word.rfind('<') != std::string_view::npos)
        word.remove_suffix(word.size() - word.rfind('<'));
    if (word.empty()) return Ending::vowel;
    const unsigned char last = word.back();
    if (std::isdigit(last)) {
        // 영 십 백 천 만 for every trailing 0; 일 칠 팔; 삼 육; 이 사 오 구.
        if (last == '0') return Ending::consonant;
        if (last == '1' || last == '7' || last == '8') return Ending::rieul;
        return last == '3' || last == '6' ? Ending::consonant : Ending::vowel;
    }
    std::size_t start = word.size() - 1;
    while (start > 0 && is_continuation(static_cast<unsigned char>(word[start]))) --start;
    // Hangul syllables take three bytes.
    if (word.size() - start != 3) return Ending::vowel;
    const std::optional<char32_t> code = code_point(word, start, 2);
    if (!code || *code < 0xAC00 || *code > 0xD7A3) return Ending::vowel;
    // Syllables come in runs of 28, one for each final: 0 is none and 8 is ㄹ. For 물, 0xBB3C -
    // 0xAC00 is 3900, and 3900 % 28 is 8.
    const int final_consonant = static_cast<int>(*code - 0xAC00) % 28;
    if (final_consonant == 0) return Ending::vowel;
    return final_consonant == 8 ? Ending::rieul : Ending::consonant;
}

}  // namespace

std::string with_particle(std::string_view word, std::string_view particle) {
    struct Pair {
        std::string_view after_consonant, after_vowel;
    };
    constexpr Pair pairs[] = {{"을", "를"}, {"이", "가"}, {"은", "는"}, {"과", "와"}, {"으로", "로"}};
    const auto pair = std::ranges::find_if(
        pairs, [&](const Pair& each) { return particle == each.after_consonant || particle == each.after_vowel; });
    // A particle outside the table is appended as given.
    if (pair == std::end(pairs)) return std::string(word).append(particle);
    const Ending ending = last_sound(word);
    // 으로 alone takes ㄹ as a vowel: 물로, but 물을.
    const bool consonant = ending == Ending::consonant || (ending == Ending::rieul && pair->after_consonant != "으로");
    return std::string(word).append(consonant ? pair->after_consonant : pair->after_vowel);
}

std::string fixed(float number, int decimals) {
    // Seven digits hide the noise of widening to double: 0.1f becomes about 0.10000000149 but is
    // still read as 0.1.
    return rounded(number, 7, decimals);
}

std::string fixed(double number, int decimals) {
    return rounded(number, 15, decimals);
}

std::string decimal(float number, int most_decimals) {
    return without_trailing_zeros(fixed(number, most_decimals));
}

std::string decimal(double number, int most_decimals) {
    return without_trailing_zeros(fixed(number, most_decimals));
}

std::string escape_uri(std::string_view text) {
    // The percent sign is not in the list, so escaping twice turns "%20" into "%2520".
    return escape(text, "-_.!~*'();/?:@&=+$,");
}

std::string escape_form(std::string_view text) {
    // Blanks pass through escape and become "+" afterwards. A real plus is already "%2B" by then,
    // so the two stay distinct.
    std::string escaped = replace_all(escape(text, "-_.~*() "), " ", "+");
    // A form's codes are in lower case.
    for (auto at = escaped.find('%'); at != std::string::npos; at = escaped.find('%', at + 1)) {
        // A literal percent sign has become "%25", so two hex digits follow each one found here
        // and both positions exist.
        for (const auto digit : {at + 1, at + 2}) escaped[digit] = static_cast<char>(std::tolower(escaped[digit]));
    }
    return escaped;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* code = text.data() + i + 1;
        // Both characters must be hex digits; otherwise the percent sign is copied as it stands,
        // as in "100%" or "%zz".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(code, code + 2, byte, 16).ptr == code + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace base
