#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "core/scenes.h"
#include "engine/save_store.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "playtest/driver.h"

// A folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// For rules that only read and write keys: an empty store in memory, and draws that can be scripted.
class RuleTest : public testing::Test {
protected:
    engine::SaveStore store;
    engine::Random random;
};

// The real game on an empty folder. Set keys first, then enter a scene by taps and play it through `game`.
class SceneTest : public testing::Test {
protected:
    SceneTest();

    // From the title, registering as `nickname` unless the save has one.
    void enter_hub(const std::string& nickname = "궁수");
    // On into the main play scene, in the gold-target mode.
    void enter_play();
    // The same in the stage mode, where a tap shoots no arrow: gold and scripted draws are left alone.
    void enter_quiet_play();
    // Quits, and leaves the game ready to start again on the same save.
    void restart();

    // Taps each in turn, and after each lets replies arrive and scenes change.
    void tap(std::initializer_list<std::string> names);
    // Whether the sound was played since the sounds were last asked for.
    bool heard(const std::string& sound);
    // Fails if a label on screen is cut, or a button has no name of its own.
    void expect_tidy_screen();

    TemporaryFolder folder;
    std::unique_ptr<playtest::Driver> game;
};
