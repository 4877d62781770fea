#pragma once

#include <string>

#include "ads/limits.h"

// The places that show a video of the first network, and what each pays.
namespace ads {

enum class Placement { dungeon_ticket, dungeon_skill, daily_reward1, daily_reward2, shop, free_gems1, free_gems2 };

struct PlacementRule {
    // What the date check calls it; empty if it has none.
    std::string_view kind;
    // Its number among the hub's video buttons, or 0.
    int hub_button = 0;
    const DailyCount* count = nullptr;
    std::string_view not_ready;
    // Pays one video, and returns what to tell the player.
    std::string (*pay)() = nullptr;
};

// Null for the shop's placement, which shows nothing, and for a number that is no placement.
const PlacementRule* rule_of(Placement placement);

// The diamonds of daily reward 1 for a roll of 1 to 100.
int getRanRwd(int RanNum);

// One of the gold dungeon's three skills.
struct SkillTexts {
    std::string_view question;
    std::string_view granted;
};
// 0 to 2; null for any other number.
const SkillTexts* skill_texts(int skill);

}  // namespace ads

namespace keys {
inline constexpr Key<int> menu_scene_rwd{"menu_scene_rwd"};
}
