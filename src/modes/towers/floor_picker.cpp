/*
 * Builds one window of main tower floors and keeps it in step with the frontier. The constructor
 * sizes the entries and tabs from the window's range and wires the buttons. Each opening and each
 * turn of a tab goes through show_tab(), which repaints the entries and milestones from the player
 * keys. A click on an unlocked entry sends its floor out through picked.
 */
#include "modes/towers/floor_picker.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/sound_manager.h"
#include "modes/towers/floor_rewards.h"
#include "modes/towers/floors.h"
#include "player/keys.h"

namespace towers {
namespace {

// Window n runs from entry n - 1 to just before entry n: 1-9, 10-99, 100-199 and 200-299. The
// fifth value only closes the last range.
constexpr std::array<int, FloorPicker::count + 1> first_floors = {1, 10, 100, 200, last_main_floor + 1};

bool is_unlocked(int floor) {
    return floor <= keys::max_stage.get();
}

}  // namespace

FloorPicker::FloorPicker(engine::Widget window, int number)
    : Controller(window), first_floor_(first_floors.at(number - 1)), last_floor_(first_floors.at(number) - 1) {
    const int floors = last_floor_ - first_floor_ + 1;
    entries_ = widget("entries").repeat(std::min(floors, 10));
    // The nine floors of the first window give 0 tabs, so it is not paged; the 90 of the second
    // give nine.
    tabs_ = widget("tabs").repeat(floors / 10);
    window.set("title", "벨코르의 탑 " + range_text());
    window.set("paged", !tabs_.empty());

    for (int entry = 0; entry < floors_per_tab(); ++entry) {
        labels_.push_back(entries_[entry].child("txt_floorEntry"));
        on_click(entries_[entry], &FloorPicker::entry_floor_click, entry);
    }
    const auto turn_to = [this](int tab) {
        core::play_button_sound();
        show_tab(std::clamp<int>(tab, 0, std::ssize(tabs_) - 1));
    };
    for (int tab = 0; tab < std::ssize(tabs_); ++tab) {
        tabs_[tab].set_text(fmt::format("{}F", first_floor_ + tab * floors_per_tab()));
        // Copies turn_to and tab, because both locals are gone when the click comes.
        on_click(tabs_[tab], [=] { turn_to(tab); });
    }
    on_click("left", [=, this] { turn_to(tab_ - 1); });
    on_click("right", [=, this] { turn_to(tab_ + 1); });
    on_click("back", [window] {
        core::play_button_sound();
        window.hide();
    });
    name_widgets(number);
}

void FloorPicker::name_widgets(int number) const {
    // Leaves the number out of the lower windows' names: window 1 has bt_floorEntry[0], window 2
    // bt_floor2Entry[0], and tabs are numbered only from window 3 on.
    const auto number_from = [number](int first) { return number >= first ? std::to_string(number) : ""; };
    root().set_name(fmt::format("window_floor{}", number));
    widget("back").set_name(fmt::format("bt_floorBack{}", number));
    widget("left").set_name(fmt::format("bt_floor{}_left", number));
    widget("right").set_name(fmt::format("bt_floor{}_right", number));
    widget("reward_page").set_name(fmt::format("img_reward_stg{}_pg", number));
    for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
        entries_[entry].set_name(fmt::format("bt_floor{}Entry[{}]", number_from(2), entry));
        labels_[entry].set_name(fmt::format("txt_floor{}Entry[{}]", number_from(2), entry));
    }
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
        tabs_[tab].set_name(fmt::format("bt_nowTab{}[{}]", number_from(3), tab));
    }
}

std::string FloorPicker::range_text() const {
    return fmt::format("{}F-{}F", first_floor_, last_floor_);
}

void FloorPicker::show_tab(int tab) {
    // Set first, since floor_at() counts from it.
    tab_ = tab;
    for (int other = 0; other < std::ssize(tabs_); ++other) tabs_[other].set("chosen", other == tab);
    for (int entry = 0; entry < floors_per_tab(); ++entry) {
        const int floor = floor_at(entry);
        entries_[entry].set("locked", !is_unlocked(floor));
        entries_[entry].set("chosen", floor == keys::max_stage.get());
        labels_[entry].set_text(is_unlocked(floor) ? std::to_string(floor) : "");
    }
    show_milestones();
}

void FloorPicker::show_milestones() const {
    // Finds the first milestone on or after the tab's first floor, which needs milestones() sorted
    // by floor.
    auto milestone = std::ranges::lower_bound(milestones(), floor_at(0), {}, &FloorReward::floor);
    for (const engine::Widget& row : milestone_rows_) {
        // floor_at(floors_per_tab()) is the first floor past the tab: 20 for the tab 10-19. Once a
        // milestone lies beyond it, the iterator stays put and the remaining rows are hidden too.
        const bool on_this_tab = milestone != milestones().end() && milestone->floor < floor_at(floors_per_tab());
        row.set_visible(on_this_tab);
        if (!on_this_tab) continue;
        show_reward(row, fmt::format("{}F", milestone->floor), *milestone);
        row.set("paid", keys::get_boss_reward(milestone->floor).get() != 0);
        ++milestone;
    }
}

void FloorPicker::entry_floor_click(int entry) {
    // Locked entries still take clicks, so the refusal happens here.
    if (!is_unlocked(floor_at(entry))) return core::play_alert_sound();
    picked(floor_at(entry));
}

void show_reward(const engine::Widget& row, std::string_view floors, const FloorReward& reward) {
    row.set("floors", floors);
    row.set("gold", reward.labels.gold);
    row.set("diamonds", reward.labels.diamonds);
}

}  // namespace towers
