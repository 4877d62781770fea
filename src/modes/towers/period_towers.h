#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/key.h"

namespace keys {

// 1 while the server's date admits to the weekly, or the monthly tower.
inline constexpr engine::Key<int> is_friday{"is_friday"};
inline constexpr engine::Key<int> is_1day{"is_1day"};

}  // namespace keys

// The daily, weekly and monthly towers: short climbs that cost arena keys, pay diamonds, and start over by the date.
namespace towers {

struct PeriodTower {
    // The draws from 1 to 100 up to `last_roll` that no earlier band takes.
    struct GemBand {
        int last_roll;
        int gems;
    };
    struct Prize {
        int gems;
        int lottery_tickets;

        std::string label() const;
    };

    std::string_view name;
    std::string_view entry_button;
    std::string_view fight_name;
    int kind;  // for "is_now_bossKind"
    int scene;
    // The next floor to fight; 0 once the last is cleared.
    engine::Key<int> floor_key;
    std::optional<engine::Key<int>> admission;
    int floors;
    int sheet_offset;

    int floor_keys;
    int last_floor_keys;

    int floor_gems;
    int first_ticket_floor;
    int last_floor_tickets;
    std::vector<GemBand> gem_draw;

    std::string_view closed_text;
    std::string_view finished_text;
    std::string_view last_floor_text;
    std::string_view start_action;
    std::string_view win_category;

    bool is_open() const { return !admission || admission->get() == 1; }
    bool has_floor_left() const { return floor_key.get() >= 1 && floor_key.get() <= floors; }
    // In arena keys, for the next floor.
    int cost() const { return floor_key.get() == floors ? last_floor_keys : floor_keys; }
    // Takes the whole cost and returns true, or takes nothing.
    bool charge() const;
    // The last floor's diamonds.
    int ranDia() const;
    // Pays for the floor just won and moves on to the next. Returns the label of what it added, with the note of a
    // limit that cut it short.
    std::string clear_floor() const;
};

const std::array<PeriodTower, 3>& period_towers();

// Applies the server's five answers together. A reply whose first five fields are not each "true" or "false"
// changes nothing.
void apply_period_reset(std::string_view reply);

}  // namespace towers
