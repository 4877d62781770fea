#include <gmock/gmock.h>

#include "engine/detail/rich_text.h"

namespace {

using namespace engine::detail;

TEST(TextLayout, AFoldedAmountBreaksAtItsBlanksOnlyWhereThatMakesItLarger) {
    const TextStyle kept{.size = 22, .line_height = 1.1};
    TextStyle folding = kept;
    folding.fold = true;
    const TextLimits pill{174, 60};
    const struct {
        const char* text;
        TextLimits box;
        bool folds;
    } cases[] = {
        // Too wide for one line at the smallest size.
        {"499경 2559조 67294233", pill, true},
        // One line would fit, but smaller than two lines at its own size.
        {"621경 9999조 9999억", pill, true},
        // Its own lines, a comma, or a text that fits as it is.
        {"621경 9999조 9999억\n9999만 9999", pill, false},
        {"2,147,483,647", {132, 60}, false},
        {"2,147,483,647,000,000,000", {132, 60}, false},
        {"12경 3456조", pill, false},
        // Narrowed, its one line may reach a little beyond the height; held inside it, it would be smaller.
        {"123경 4567조", {120, 20}, false},
    };
    for (const auto& [text, box, folds] : cases) {
        const QString amount = QString::fromUtf8(text);
        const TextMetrics plain = measure_text(amount, kept, box);
        const TextMetrics laid = measure_text(amount, folding, box);
        if (folds) {
            EXPECT_FALSE(laid.overflows) << text;
            EXPECT_NEAR(laid.size.height(), 2 * 22 * 1.1, 1) << text;
        } else {
            EXPECT_EQ(std::pair(laid.size.width(), laid.size.height()),
                      std::pair(plain.size.width(), plain.size.height()))
                << text;
            EXPECT_EQ(laid.overflows, plain.overflows) << text;
        }
    }
}

}  // namespace
