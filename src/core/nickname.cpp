/*
 * Turns a typed nickname into the one that is used, and judges whether it is acceptable. Callers
 * clean first and then pass the result to nickname_refusal, since cleaning can change the length.
 */
#include "core/nickname.h"

#include <algorithm>

#include "base/text.h"
#include "player/keys.h"
#include "services/settings.h"

namespace core {

std::string filter_words(std::string text) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"씨발", "나쁜"},       {"좆같은", "안좋은"},   {"미친년", "여자"},
        {"미친놈", "남자"},     {"창년", "직업여성"},   {"니애미", "우리엄마"},
        {"애미", "내엄마"},     {"앰창", "내엄마"},     {"엠창", "내엄마"},
        {"느그마", "우리엄마"}, {"느금마", "우리엄마"}, {"니애비", "내아빠"},
        {"젖탱", "슴가"},       {"젖탱이", "슴가"},     {"개보지", "개성기"},
        {"개자지", "개성기"},   {"보지털", "음모"},     {"보지", "응응"},
        {"자지털", "음모"},     {"백보지", "무음모"},   {"빽보지", "무음모"},
        {"병신", "바보"},       {"병1신", "바보"},      {"새끼", "아이"},
        {"섀끼", "아이"},       {"새1끼", "아이"},      {"개새끼", "아이"},
        {"십새끼", "아이"},     {"씹새끼", "아이"},     {"섹스", "응응"},
        {"쎅스", "응응"},       {"쎆스", "응응"},       {"섁스", "응응"},
        {"셱스", "응응"},       {"쎾스", "응응"},       {services::settings().filtered_name, "제작자"},
        {"ㅅㅂ", "수박"}};
    // Where one word is part of another, the earlier row wins: the sixth row's word is replaced
    // whole because it comes before the seventh, which is its ending.
    for (const auto& [word, substitute] : rows) text = base::replace_all(text, word, substitute);
    return text;
}

// Blanks go before the filter runs, so a listed word typed with spaces between its letters is
// still found. The letter is compared as an unsigned char because the bytes of Hangul in UTF-8 are
// above 127 and, as negative chars, would be erased too.
std::string clean_nickname(std::string_view typed) {
    std::string nickname(base::trim(typed));
    // A line break or a tab would break the lines of the ranking boards.
    std::erase_if(nickname, [](unsigned char letter) { return letter <= ' '; });
    return filter_words(nickname);
}

bool has_forbidden_character(std::string_view nickname) {
    return nickname.find_first_of("#&,./\\<>=") != std::string_view::npos;
}

// Nine UTF-16 units pass and ten are refused; a Hangul syllable counts as one, many emoji as two.
// Length is checked first, so a nickname that breaks both rules gets the message about length.
std::optional<std::string_view> nickname_refusal(std::string_view nickname) {
    if (base::utf16_length(nickname) > 9) return "10글자 이상의 닉네임은 사용하실 수 없습니다.";
    if (!has_forbidden_character(nickname)) return std::nullopt;
    return "사용할 수 없는 문자('<color=#FF0000FF>#</color>', '<color=#FF0000FF>&</color>', "
           "'<color=#FF0000FF>.</color>', '<color=#FF0000FF>,</color>', '<color=#FF0000FF>/</color>')등이 포함 됩니다.";
}

bool is_player_among(std::string_view nicknames) {
    const std::string id = keys::gameID.get();
    // A player without a nickname is never found, even if the list has an empty entry. Blanks
    // around the commas do not matter.
    return !id.empty() && std::ranges::any_of(base::split(nicknames),
                                              [&](const std::string& listed) { return base::trim(listed) == id; });
}

}  // namespace core
