#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing plain text. All text is UTF-8, and the locale never matters.
namespace base {

// The one number parser: an optional sign, white space around it, and nothing that T cannot hold.
// T is int, std::int64_t, std::uint64_t, float or double (finite values only).
template <class T>
std::optional<T> parse(std::string_view text);

// The one splitter: keeps empty fields and trims nothing, so the empty text is one empty field.
std::vector<std::string> split(std::string_view text, std::string_view separator = ",");
std::vector<std::string> split_dropping_empty(std::string_view text, std::string_view separator = ",");
std::string join(const std::vector<std::string>& fields, std::string_view separator = ",");

// Without Unicode white space at either end.
std::string_view trim(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

bool is_valid_utf8(std::string_view text);
int character_count(std::string_view text);
int utf16_length(std::string_view text);

// 1234567 as "1,234,567".
std::string with_commas(std::int64_t number);
std::string group_digits(std::string digits);

// The word followed by the particle that its last syllable takes, given either form of 을/를, 이/가, 은/는, 과/와 or
// 으로/로: "루비" 을 is "루비를", "금괴" 이 is "금괴가", "물" 으로 is "물로". Tags at the end are passed over, and a
// digit is read as it is spoken ("퀘스트15" 을 is "퀘스트15를").
std::string with_particle(std::string_view word, std::string_view particle);

// Decimals are first shortened to 7 (float) or 15 (double) significant digits, then rounded half away from zero.
// `fixed` writes exactly that many decimals ("10.0"); `decimal` at most that many ("10", "4.9"). No exponents.
std::string fixed(float number, int decimals);
std::string fixed(double number, int decimals);
std::string decimal(float number, int most_decimals = 30);
std::string decimal(double number, int most_decimals = 30);

// Whole-URI escaping of RFC 2396: reserved characters such as "&", "=" and "/" pass unchanged.
std::string escape_uri(std::string_view text);
// Form escaping, for free text: a blank becomes "+" and no reserved character passes.
std::string escape_form(std::string_view text);
// Undoes the percent codes of either escaping; "+" stays as it is.
std::string unescape(std::string_view text);

}  // namespace base
