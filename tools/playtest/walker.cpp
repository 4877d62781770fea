/*
 * Explores a running game by tapping its buttons, with a queue of ways for each scene. enter_hub()
 * has to come first, as it makes the driver and takes the copy of the save that reload() restores.
 * walk_scene() then sets the scene, the folder and the first buttons, which the other methods
 * read. For each button, return_to() restores the screen and try_button() taps it and hands back a
 * longer way if visit() finds the result new. screen_of() decides what is new, while the stricter
 * exact_screen() decides whether the way back has arrived.
 */
#include "playtest/walker.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <deque>
#include <filesystem>

#include "base/text.h"
#include "core/scenes.h"
#include "services/platform.h"

namespace playtest {
namespace {

// Long enough for a window to finish opening and for the server to answer.
constexpr double settling_seconds = 0.5;

// A button's name as part of a file name.
std::string file_part(std::string name) {
    // The result has to be a single part of a path: "shop/tab(2)" becomes "shop.tab2".
    std::erase_if(name, [](char letter) { return std::string_view("()[]").find(letter) != std::string_view::npos; });
    return base::replace_all(name, "/", ".");
}

// Whether the name of a button says that it closes what it is on.
bool looks_like_way_out(std::string name) {
    // Taken as unsigned because tolower() is undefined for negative values, which bytes outside
    // ASCII can have.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(std::array{"close", "cancel", "cancle", "back", "exit"},
                               [&name](std::string_view word) { return name.find(word) != std::string::npos; });
}

}  // namespace

const std::vector<std::pair<int, std::string>>& Walker::scenes() {
    namespace scenes = core::scenes;
    // The relays pass on at once, and nothing leads to the old registration, the old shop or the attacker.
    static const std::vector<std::pair<int, std::string>> visited = {
        {scenes::title, "title"},
        {scenes::registration, "registration"},
        {scenes::hub, "hub"},
        {scenes::play, "play"},
        {scenes::arena, "arena"},
        {scenes::tower_menu, "tower_menu"},
        {scenes::tower_fight, "tower_fight"},
        {scenes::fire_dungeon, "fire_dungeon"},
        {scenes::element_dungeon_menu, "element_dungeon_menu"},
        {scenes::daily_tower, "daily_tower"},
        {scenes::weekly_tower, "weekly_tower"},
        {scenes::monthly_tower, "monthly_tower"},
        {scenes::fire_boss, "fire_boss"},
        {scenes::earth_dungeon, "earth_dungeon"},
        {scenes::earth_boss, "earth_boss"},
        {scenes::beginner_dungeon_menu, "beginner_dungeon_menu"},
        {scenes::damage_contest, "damage_contest"},
        {scenes::tank_contest, "tank_contest"},
        {scenes::gold_dungeon, "gold_dungeon"},
        {scenes::beginners_road, "beginners_road"},
        {scenes::water_dungeon, "water_dungeon"},
    };
    return visited;
}

Walker::Walker(Options options) : options_(std::move(options)) {}

void Walker::walk() {
    enter_hub();
    for (const auto& [scene, name] : scenes()) {
        if (!options_.scene || *options_.scene == scene) walk_scene(scene, fmt::format("{:02}-{}", scene, name));
    }
}

void Walker::enter_hub() {
    game_ = std::make_unique<Driver>(Driver::Options{.seed = options_.seed});
    // They come by chance and take all taps.
    game_->platform().ad_supply.interstitials = false;
    prepare_save(options_.progress);
    game_->start();
    game_->tap("bt_start");
    settle();
    if (game_->scene() == core::scenes::registration) {
        game_->type("gameIdText", "새내기궁수");
        game_->tap("gameLogin");
        settle();
    }
    // Thrown and not kept as a fault, since no scene can be walked without this start.
    if (game_->scene() != core::scenes::hub) throw std::runtime_error("the game did not come to the hub");
    // Copied only after registration, so that a reload comes back to a registered player.
    save_ = engine::SaveStore::current().values();
}

void Walker::walk_scene(int scene, const std::string& folder) {
    // Set before reload(), which loads scene_, and before shot_name(), which reads folder_.
    scene_ = scene;
    folder_ = folder;
    std::filesystem::create_directories(std::filesystem::path(options_.shots) / folder);
    reload();
    if (game_->scene() != scene)
        return faults_.push_back(fmt::format("{} passed on to scene {}", folder, game_->scene()));

    first_buttons_ = game_->buttons();
    std::deque<Way> ways;
    // A way has one screen more than it has taps: screens[0] is the first screen and screens[n] is
    // what the n-th tap led to. replay() depends on this.
    if (visit({}, first_buttons_)) ways.push_back({{}, {exact_screen(first_buttons_)}, first_buttons_, {}});
    for (; !ways.empty(); ways.pop_front()) {
        // The reference stays good while ways are added, because push_back() on a deque does not
        // move its elements. The front is removed only after its last button.
        const Way& way = ways.front();
        // Screens at full depth already have their picture; only their buttons are left untapped.
        if (std::ssize(way.taps) == options_.depth) continue;
        for (const std::string& button : way.buttons) {
            // What the screen under a window offers was tried there.
            if (quits_the_game(scene_, button) || std::ranges::find(way.under, button) != way.under.end()) continue;
            if (!return_to(way)) {
                faults_.push_back("cannot come back to " + shot_name(way.taps));
                // The other buttons of this screen would fail alike, so the walk goes on with the
                // next way.
                break;
            }
            if (auto next = try_button(way, button)) ways.push_back(std::move(*next));
        }
    }
}

bool Walker::visit(const std::vector<std::string>& taps, const std::vector<std::string>& buttons) {
    // Marks the screen as seen even if the picture then fails.
    if (!seen_.insert(screen_of(scene_, buttons)).second) return false;
    const std::string shot = shot_name(taps);
    game_->shot((std::filesystem::path(options_.shots) / shot).string());
    ++screens_[scene_];
    for (const Label& label : game_->texts()) {
        if (label.overflows && cut_.insert(label.name + label.text).second)
            cut_labels_.push_back({label.name, label.text, shot});
    }
    return true;
}

std::optional<Walker::Way> Walker::try_button(const Way& from, const std::string& button) {
    // The buttons of the screen left behind become those under the new one, so that they are not
    // tapped again through a window.
    Way way{from.taps, from.screens, {}, from.buttons};
    way.taps.push_back(button);
    std::optional<double> took;
    try {
        // Drawn before the clock starts, so that work left from earlier is not charged to this
        // tap.
        game_->draw();
        const auto before = std::chrono::steady_clock::now();
        game_->tap(button);
        if (game_->scene() == scene_) {
            game_->draw();
            took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
        }
        settle();
        if (game_->scene() == scene_) way.buttons = game_->buttons();
    } catch (const std::exception& error) {
        faults_.push_back(fmt::format("{}: {}", shot_name(way.taps), error.what()));
        return std::nullopt;
    }
    // Outside the try block, so it ends the whole walk: a game that is quitting cannot be tapped
    // further.
    if (game_->runtime().quitting()) throw std::runtime_error(shot_name(way.taps) + " quit the game");
    if (game_->scene() != scene_) return std::nullopt;
    way.screens.push_back(exact_screen(way.buttons));
    if (screen_of(scene_, way.buttons) == screen_of(scene_, from.buttons)) return std::nullopt;
    // Recorded before visit(), so a window that was reached earlier by another way is timed again
    // without a new picture.
    if (took) openings_.push_back({*took, shot_name(from.taps), button});
    return visit(way.taps, way.buttons) ? std::optional(std::move(way)) : std::nullopt;
}

bool Walker::return_to(const Way& way) {
    try {
        // Closing windows is tried first, as it spares a load and the taps from the first screen
        // on.
        if (close_windows(way)) return true;
    } catch (const std::exception&) {
        // Then from the start.
    }
    try {
        reload();
        return replay(way, 0);
    } catch (const std::exception&) {
        return false;
    }
}

bool Walker::close_windows(const Way& way) {
    std::set<std::string> met;
    while (game_->scene() == scene_) {
        const std::vector<std::string> buttons = game_->buttons();
        const std::string screen = exact_screen(buttons);
        // The index of the screen is also the number of taps already done. On the second of the
        // screens A, B, C it is 1, so replay() taps only taps[1] and expects C.
        if (const auto on_way = std::ranges::find(way.screens, screen); on_way != way.screens.end())
            return replay(way, on_way - way.screens.begin());
        // The back key may open what it closes, such as the question whether to quit.
        if (!met.insert(screen).second || met.size() > 4) return false;
        // A window is closed by a button of its own; those of the first screen may close what belongs there.
        const auto exit = std::ranges::find_if(buttons, [this](const std::string& name) {
            return looks_like_way_out(name) && !quits_the_game(scene_, name) &&
                   std::ranges::find(first_buttons_, name) == first_buttons_.end();
        });
        // With no exit of the window's own, the back key is tried. The loop then looks again at
        // where that led.
        exit == buttons.end() ? game_->back() : game_->tap(*exit);
        settle();
    }
    return false;
}

bool Walker::replay(const Way& way, std::size_t from) {
    for (std::size_t tap = from; tap < way.taps.size(); ++tap) {
        game_->tap(way.taps[tap]);
        settle();
        if (here() != way.screens[tap + 1]) return false;
    }
    return true;
}

void Walker::reload() {
    // The stand-ins' cards lie above the scenes and stay through a load.
    for (int card = 0; card < 3; ++card) {
        const std::vector<std::string> buttons = game_->buttons();
        const auto exit =
            std::ranges::find_first_of(buttons, std::array{"store_cancel", "ad_close", "ad_skip", "market_back"});
        if (exit == buttons.end()) break;
        game_->tap(*exit);
    }
    engine::SaveStore& store = engine::SaveStore::current();
    // The names are gathered first, since erasing while looping over the store's values could
    // break the loop.
    std::vector<std::string> added;
    for (const auto& [name, value] : store.values()) {
        if (!save_.contains(name)) added.push_back(name);
    }
    for (const std::string& name : added) store.erase(name);
    for (const auto& [name, value] : save_) {
        if (const engine::SaveValue* now = store.find(name); !now || *now != value) store.set(name, value);
    }
    // Loaded only after the store is back to the copy, so that the scene starts from the restored
    // values.
    game_->load(scene_);
    settle();
}

void Walker::settle() {
    game_->wait(settling_seconds);
}

std::string Walker::here() {
    return exact_screen(game_->buttons());
}

std::string Walker::exact_screen(const std::vector<std::string>& buttons) const {
    // Tabs of one window differ only in their numbers, so the way back must know them by name.
    return fmt::format("{} {}", game_->scene(), base::join(buttons, " "));
}

std::string Walker::shot_name(const std::vector<std::string>& taps) const {
    std::vector<std::string> parts;
    for (const std::string& button : taps) parts.push_back(file_part(button));
    // In the folder "03-hub", the taps "shop" and "tab(2)" give "03-hub/shop-tab2.png", and no
    // taps give "03-hub/scene.png". visit() puts the output folder before it.
    return fmt::format("{}/{}.png", folder_, taps.empty() ? "scene" : base::join(parts, "-"));
}

}  // namespace playtest
