/*
 * Checks whether goods fit under the int limit of their counts and words the refusal if they do
 * not.
 */
#include "player/room.h"

#include <fmt/core.h>

#include <limits>
#include <map>
#include <string>

namespace player {

bool fits(engine::Key<int> count, std::int64_t amount) {
    // Widened first, so 2,147,483,000 + 1,000 compares as 2,147,484,000 instead of overflowing.
    return std::int64_t{count.get()} + amount <= std::numeric_limits<int>::max();
}

std::optional<engine::Key<int>> first_full(std::span<const Counted> goods) {
    std::map<std::string, std::int64_t> brought;
    for (const Counted& each : goods) {
        // No pack is near the top of 64 bits, so the sums cannot wrap.
        if (!fits(each.count, brought[std::string(each.count.name())] += each.amount)) return each.count;
    }
    return {};
}

std::string_view name_before_amount(std::string_view line) {
    // Cuts at the last space before the placeholder; a line without a space comes back whole.
    return line.substr(0, line.rfind(' ', line.find("{}")));
}

std::string full_count_refusal(std::string_view name, std::string_view deal) {
    return fmt::format("{} 보유 한도를 초과하여\n{}할 수 없습니다.", name, deal);
}

}  // namespace player
