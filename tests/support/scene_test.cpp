/*
 * Brings the real game to a known scene for the tests and checks what it shows and plays. Each
 * enter function builds on the one before, and restart() swaps the driver but keeps the folder,
 * and so the save.
 */
#include "support/scene_test.h"

#include "services/platform.h"

#include <algorithm>
#include <cstdlib>

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX") {
    // mkdtemp writes the final name over the X's in path_ itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

SceneTest::SceneTest() {
    restart();
}

void SceneTest::enter_hub(const std::string& nickname) {
    game->start();
    tap({"bt_start"});
    if (game->scene() == core::scenes::registration) {
        game->type("gameIdText", nickname);
        tap({"gameLogin"});
    }
    // A failed ASSERT leaves only this function; the caller goes on.
    ASSERT_EQ(game->scene(), core::scenes::hub);
}

void SceneTest::enter_play() {
    enter_hub();
    game->tap("bt_gameMode1");
    game->step();
    ASSERT_EQ(game->scene(), core::scenes::play);
}

void SceneTest::enter_quiet_play() {
    enter_play();
    const std::int64_t gold = wallet::money();
    tap({"setMode(1)"});
    game->wait(1);
    wallet::set_money(gold);
}

void SceneTest::restart() {
    // The old driver must be gone before a new one opens the same folder.
    game.reset();
    game = std::make_unique<playtest::Driver>(playtest::Driver::Options{.data = folder.path()});
    // They come by chance and take all taps.
    game->platform().ad_supply.interstitials = false;
}

void SceneTest::tap(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        game->tap(name);
        game->step(3);
    }
}

bool SceneTest::heard(const std::string& sound) {
    return std::ranges::count(game->sounds(), sound) > 0;
}

void SceneTest::expect_tidy_screen() {
    for (const playtest::Label& label : game->texts())
        EXPECT_FALSE(label.overflows) << label.name << ": " << label.text;
    EXPECT_NO_THROW(game->buttons());
}
