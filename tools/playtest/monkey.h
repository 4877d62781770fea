#pragma once

#include <map>
#include <random>
#include <set>

#include "playtest/driver.h"

namespace playtest {

// Writes the keys of a player who has come that far. Call it before the game starts.
enum class Progress { none, middle, maxed };
void prepare_save(Progress progress);

// A screen is known by its buttons, whatever their numbers.
std::string screen_of(int scene, const std::vector<std::string>& buttons);
// Whether tapping that button ends the game.
bool quits_the_game(int scene, const std::string& button);

// What a broken or hostile server may answer in place of a reply.
std::vector<std::optional<std::string>> hostile_replies();

// Plays at random: taps, back presses, waits, typing and network drops. It prefers the buttons that it has tapped
// least, and so finds its way into every window.
class Monkey {
public:
    struct Options {
        std::uint32_t seed = 1;
        bool hostile_server = false;
        // Where to write a picture of each screen that it has not seen before; empty for none.
        std::string shots;
    };

    Monkey(Driver& game, Options options);

    // Starts the game if need be, and acts that many times.
    void play(int actions);

    // Faults, cut labels, negative balances and screens with no way out, each with the taps that led there.
    const std::map<std::string, std::string>& complaints() const { return complaints_; }
    const std::set<int>& scenes_seen() const { return scenes_; }
    std::size_t buttons_tapped() const { return taps_.size(); }
    // The time that the slowest tap took to show on screen, when shots are taken.
    std::pair<double, std::string> slowest_tap() const { return slowest_; }

private:
    void act();
    void tap_one_of(const std::vector<std::string>& buttons);
    void confuse_server();
    void inspect(const std::vector<std::string>& buttons);
    void complain(const std::string& what);
    int dice(int sides) { return static_cast<int>(random_() % sides); }

    Driver& game_;
    Options options_;
    std::mt19937 random_;
    std::map<std::string, int> taps_;
    std::vector<std::string> trail_;
    std::set<std::string> screens_;
    std::set<int> scenes_;
    std::map<std::string, std::string> complaints_;
    std::pair<double, std::string> slowest_;
    int actions_in_scene_ = 0;
};

}  // namespace playtest
