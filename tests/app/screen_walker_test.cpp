/*
 * Sends a walker through one scene with a temporary folder for its pictures, then holds its record
 * of faults, screens and openings against the files on disk.
 */
#include "playtest/walker.h"

#include "support/scene_test.h"

namespace {

using testing::IsEmpty;

TEST(ScreenWalker, TakesEachWindowOfASceneOnceAndFindsItsWayBackToTheNext) {
    const TemporaryFolder shots;
    const int scene = core::scenes::beginner_dungeon_menu;
    playtest::Walker walker({.shots = shots.path(), .scene = scene});
    walker.walk();
    EXPECT_THAT(walker.faults(), IsEmpty());
    ASSERT_THAT(walker.screens(), testing::ElementsAre(testing::Pair(scene, testing::Gt(5))));

    const std::filesystem::path folder = std::filesystem::path(shots.path()) / "17-beginner_dungeon_menu";
    // The walker's own count must match the files, so two windows saved under one name would show
    // up as a picture short.
    const auto pictures = std::distance(std::filesystem::directory_iterator(folder), {});
    EXPECT_EQ(pictures, walker.screens().at(scene));
    EXPECT_TRUE(std::filesystem::exists(folder / "scene.png"));
    // A window that opens from another is named for both taps, and the first was taken too.
    std::size_t deeper = 0;
    for (const auto& opening : walker.openings()) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(shots.path()) / opening.from)) << opening.from;
        // An opening that starts anywhere but at the scene's own picture started inside another
        // window, and at least one such opening must exist.
        deeper += opening.from != "17-beginner_dungeon_menu/scene.png";
    }
    EXPECT_GT(deeper, 0);
}

}  // namespace
