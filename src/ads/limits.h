#pragma once

#include <optional>
#include <string>

#include "player/keys.h"

// How many videos a day pays, and how often.
namespace ads {

// A count of videos and the date that it belongs to.
struct DailyCount {
    engine::Key<std::string> date;
    engine::Key<int> views;
    int cap;

    bool used_up() const { return views.get() >= cap; }
    // Starts the count anew unless it is that date's. Dates are compared as text.
    void turn_to(const std::string& today) const;
};

// The second network's videos count here too.
inline constexpr DailyCount free_gems1{keys::orvid_cntDate, keys::orvid_cntShow, 25};
inline constexpr DailyCount free_gems2{keys::orvid_cntDate2, keys::orvid_cntShow2, 10};
// At its cap the server may allow as many again.
inline constexpr DailyCount dungeon_tickets{keys::cho_dun1_cntDate, keys::cho_dungeon1_video_cnt, 10};

// Free gems 2 can be had once in five minutes of the device's clock.
void start_cool_down();
// What is left of them, as "(4:05)"; nothing once they are over.
std::optional<std::string> cool_down_text();

}  // namespace ads
