/*
 * Lets a seeded monkey play from each of three kinds of save, with and without a hostile server,
 * and fails on whatever complaint it collects.
 */
#include "playtest/monkey.h"

#include "support/scene_test.h"

namespace {

using playtest::Progress;

class MonkeyPlay : public SceneTest, public testing::WithParamInterface<std::tuple<Progress, bool>> {};

TEST_P(MonkeyPlay, FindsNothingToComplainOf) {
    const auto [progress, hostile] = GetParam();
    playtest::prepare_save(progress);
    playtest::Monkey monkey(*game, {.seed = 7, .hostile_server = hostile});
    monkey.play(1500);
    EXPECT_THAT(monkey.complaints(), testing::IsEmpty());
    // Guards against an empty success: a run stuck before the hub would have little to complain
    // of.
    EXPECT_THAT(monkey.scenes_seen(), testing::Contains(core::scenes::hub));
}

INSTANTIATE_TEST_SUITE_P(FromEachSave, MonkeyPlay,
                         testing::Combine(testing::Values(Progress::none, Progress::middle, Progress::maxed),
                                          testing::Bool()));

}  // namespace
