/*
 * Pins down the text helpers and the calendar with edge cases: strict number parsing, rounding,
 * the escapings, Unicode and Korean particles.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/date_time.h"

namespace {

using namespace base;

TEST(Text, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(parse<int>(" +523\r\n"), 523);
    EXPECT_EQ(parse<int>("-2147483648"), INT32_MIN);
    // Covers an overflow by one, an inner blank, a double sign and trailing letters, none of which
    // may yield a partial number.
    for (const char* bad : {"", "2147483648", "5 3", "1.0", "0x10", "+-1", "12abc"})
        EXPECT_FALSE(parse<int>(bad)) << bad;
    EXPECT_FALSE(parse<std::uint64_t>("-1"));
    EXPECT_FALSE(parse<float>("nan"));
    EXPECT_FALSE(parse<double>("1e999"));
}

TEST(Text, SplittingKeepsEmptyFieldsAndBlanks) {
    EXPECT_THAT(split(",a, b,"), testing::ElementsAre("", "a", " b", ""));
    EXPECT_THAT(split(""), testing::ElementsAre(""));
}

TEST(Text, DecimalsAreShortenedAndThenRoundedAwayFromZero) {
    // The float lies just under 0.345, so rounding it directly would give 0.34. Shortening it to
    // 0.345 first makes it a tie, which goes up.
    EXPECT_EQ(fixed(0.345f, 2), "0.35");
    EXPECT_EQ(fixed(-2.5, 0), "-3");
    EXPECT_EQ(fixed(9.96f, 1), "10.0");
    EXPECT_EQ(fixed(-0.004, 2), "0.00");
    EXPECT_EQ(decimal(2.79999995f), "2.8");
    EXPECT_EQ(decimal(5.0f, 2), "5");
    EXPECT_EQ(decimal(0.00001), "0.00001");
    // Fifteen significant digits are kept, and zeros fill the rest.
    EXPECT_EQ(decimal(1.2345678901234567e20), "123456789012346000000");
    EXPECT_EQ(with_commas(-123456), "-123,456");
}

TEST(Text, TheTwoEscapings) {
    EXPECT_EQ(escape_uri("a b&=+/#%가"), "a%20b&=+/%23%25%EA%B0%80");
    EXPECT_EQ(escape_form("A b&=+/!~"), "A+b%26%3d%2b%2f%21~");
    // A plus sign and broken escapes stay as they are.
    EXPECT_EQ(unescape("%EA%B0%80+%zz%4"), "가+%zz%4");
}

TEST(Text, Unicode) {
    EXPECT_EQ(trim("\u3000 가 나\u00a0\n"), "가 나");
    // One unit each for the first two characters and a surrogate pair for the emoji.
    EXPECT_EQ(utf16_length("가a😀"), 4);
    EXPECT_TRUE(is_valid_utf8("가😀"));
    // In order: a byte that UTF-8 does not use, a sequence cut short, an overlong zero and a
    // surrogate.
    for (const char* bad : {"\xff", "\xea\xb0", "\xc0\x80", "\xed\xa0\x80"}) EXPECT_FALSE(is_valid_utf8(bad));
}

TEST(Text, ParticlesFollowTheLastSyllable) {
    struct Case {
        const char* word;
        const char* particle;
        const char* read;
    };
    const Case cases[] = {
        {"+7 루비", "을", "+7 루비를"},
        {"+5,000만 보석", "를", "+5,000만 보석을"},
        {"금괴", "이", "금괴가"},
        {"물의 제련석", "가", "물의 제련석이"},
        {"승급권", "는", "승급권은"},
        {"물", "으로", "물로"},
        {"물", "를", "물을"},
        {"보석", "로", "보석으로"},
        {"퀘스트15", "을", "퀘스트15를"},
        {"퀘스트17", "으로", "퀘스트17로"},
        {"퀘스트10", "를", "퀘스트10을"},
        {"<color=#00FF41FF>루비</color>", "을", "<color=#00FF41FF>루비</color>를"},
        {"", "을", "를"},
        {"보석", "의", "보석의"},
    };
    // Digits follow their Korean reading: 15 ends in a vowel, 10 in a consonant, and 17 in ㄹ,
    // which takes 로 as a vowel does. Closing tags are passed over.
    for (const Case& each : cases) EXPECT_EQ(with_particle(each.word, each.particle), each.read) << each.word;
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime eve = *DateTime::parse("2027/12/31 23:59:59");
    EXPECT_EQ(eve.weekday(), Weekday::friday);
    EXPECT_EQ((eve + 1).format(), "2028-01-01 00:00:00");
    // Thirty more days to 31 January and 29 in February.
    EXPECT_EQ(*DateTime::parse("2028-02-29") - (eve + 1), 59 * DateTime::seconds_per_day);
    for (const char* bad : {"2027-02-29", "2027-01-01 24:00:00", "2027-1-1", ""})
        EXPECT_FALSE(DateTime::parse(bad)) << bad;
}

}  // namespace
