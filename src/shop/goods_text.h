#pragma once

#include <string>
#include <vector>

#include "shop/goods.h"

// Goods as the player reads them, so that no caption can disagree with a grant.
namespace shop {

struct GoodsLine {
    std::string picture;
    std::string text;  // "보석 5만"
};

// One line for each good that the player can see; counters and bookkeeping flags have none.
std::vector<GoodsLine> describe(const Goods& goods);
// The same as one text, to stand under `title`, which it does not repeat.
std::string summary(const Goods& goods, const std::string& title = {});
// The goods' message, with a line below it for each good that a limit cut short.
std::string with_limit_notes(std::string message, const Shortfalls& cut);
// The first count, named as its line reads ("보석"), that cannot take all that the goods bring it; empty if all fit.
// Flags are no counts.
std::string full_count(const Goods& goods);
// Why such goods are not sold, or empty if they all fit. `deal` is "구매" or the like.
std::string full_count_refusal(const Goods& goods, std::string_view deal = "구매");
// In place of a message that names the full amounts: a line for each good that a limit cut short, naming what of it
// was added, and the notes. A good that added nothing has its note alone.
std::string what_fitted(const Shortfalls& cut);
// Of the first line.
std::string picture_of(const Goods& goods);

}  // namespace shop
