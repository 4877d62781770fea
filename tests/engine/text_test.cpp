#include <gmock/gmock.h>

#include "engine/detail/rich_text.h"

namespace {

using namespace engine::detail;

TEST(TextLayout, AFoldedAmountBreaksAtItsBlanksOnlyWhereThatMakesItLarger) {
    const TextStyle kept{.size = 22, .line_height = 1.1};
    TextStyle folding = kept;
    folding.fold = true;
    const auto measure = [](const char* text, const TextStyle& style, TextLimits box) {
        return measure_text(QString::fromUtf8(text), style, box);
    };

    // Too wide for one line at the smallest size: two lines at its own size instead.
    const TextLimits pill{174, 60};
    const char* too_wide = "499경 2559조 67294233";
    EXPECT_TRUE(measure(too_wide, kept, pill).overflows);
    const TextMetrics folded = measure(too_wide, folding, pill);
    EXPECT_FALSE(folded.overflows);
    EXPECT_NEAR(folded.size.height(), 2 * 22 * 1.1, 1);

    // Its own lines, a comma or a line that folding would not make larger leave it as it was.
    const std::pair<const char*, TextLimits> unfolded[] = {{"621경 9999조 9999억\n9999만 9999", pill},
                                                           {"2,147,483,647", {132, 60}},
                                                           {"2,147,483,647,000,000,000", {132, 60}},
                                                           {"12경 3456조", pill}};
    for (const auto& [text, box] : unfolded) {
        const TextMetrics plain = measure(text, kept, box);
        const TextMetrics same = measure(text, folding, box);
        EXPECT_EQ(same.size, plain.size) << text;
        EXPECT_EQ(same.overflows, plain.overflows) << text;
    }
}

}  // namespace
