#pragma once

#include <functional>

#include "playtest/driver.h"

// Someone who plays by taps alone and buys nothing in the store. He reads the save to decide what to tap, as a person
// reads the screen, but never writes it. Each deed finds its own way from wherever the last one ended, earns what it
// costs, and throws when the game gives no way on.
class ScriptedPlayer {
public:
    // Quits the game, and gives a new one on the same save.
    using Launch = std::function<playtest::Driver&()>;

    explicit ScriptedPlayer(Launch launch) : launch_(std::move(launch)), game_(&launch_()) {}

    // From the title to the hub.
    void sign_up(const std::string& nickname);
    void claim_quest();

    void shoot_target(int times);
    void raise_arrow(int level);
    void raise_passive(int level);
    void enhance(int piece, int level);
    void enhance_six_pieces(int level);
    // Both until each kind of the grade has that count.
    void draw_relics(int grade, int count);
    void buy_relics(int grade, int count);

    // A row of the hub's free rewards.
    void watch_reward_video(int row);
    void attend();
    void win_duels(int total);
    void run_gold_dungeon();
    void climb_tower(int floor);
    // 1 for the best dealer, 2 for the best tank.
    void enter_contest(int contest);

private:
    using Test = std::function<bool()>;

    void tap(std::initializer_list<std::string> names);
    void wait_for(const std::string& widget, int seconds);
    void until(const Test& done, const std::string& aim, const std::function<void()>& act);
    void close_windows();
    void go_to_hub();
    void go_to_play(bool stages);
    // Leaves the window open if the player is in it already.
    void open(const std::string& window, std::initializer_list<std::string> way_in,
              std::initializer_list<std::string> way_out);

    void raise(int item, int level);
    void afford(std::int64_t gold, std::int64_t diamonds = 0);
    void fight_stage();
    // Quits, and comes back the next day.
    void sleep();

    Launch launch_;
    playtest::Driver* game_;
    std::string window_;
    std::vector<std::string> way_out_;
    int days_ = 1;
    int attended_on_ = 0;
};
