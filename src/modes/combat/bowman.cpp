/*
 * Moves one duellist's figure through standing, shooting and falling. Shot and fall share one
 * routine slot, and each new motion stops the one before, so two never pose him at once.
 */
#include "modes/combat/bowman.h"

namespace combat {

engine::Routine topple(engine::Controller& /*host*/, double first_frame_seconds, std::function<void(float)> pose) {
    constexpr int last_frame = 12;
    for (int frame = 0; frame < last_frame; ++frame) {
        pose(static_cast<float>(frame) / last_frame);
        // Four frames at the given length, three at 0.05 and five at 0.03: 0.62 seconds with the
        // usual 0.08. The last pose follows without a wait.
        co_await engine::seconds(frame < 4 ? first_frame_seconds : frame < 7 ? 0.05 : 0.03);
    }
    pose(1);
}

Bowman::Bowman(engine::Sprite group)
    : Controller(group), figure_(group.add({})), fallen_(group.add({.name = "spr_deadQuorvel_pvp", .visible = false})) {
    if (group.position().x > 0) group.set_scale({-1, 1});
}

void Bowman::stand(player::Job job) {
    // A fall still running would go on moving the fallen sprite.
    motion_.stop();
    job_ = job;
    figure_.dress(job);
    figure_.body().show();
    fallen_.hide();
}

void Bowman::play_shot() {
    motion_.stop();
    motion_ = shot_pose();
}

void Bowman::die(double first_frame_seconds) {
    motion_.stop();
    motion_ = quorvelDeadCut(first_frame_seconds);
}

engine::Routine Bowman::shot_pose() {
    for (int frame = 0; frame < core::hero_frame_count; ++frame) {
        figure_.show_frame(frame);
        co_await engine::seconds(0.06);
    }
    figure_.show_frame(0);
}

engine::Routine Bowman::quorvelDeadCut(double first_frame_seconds) {
    // This is no coroutine itself, so the pictures are swapped before die() returns.
    figure_.body().hide();
    fallen_.set_image(core::falling_hero_image(job_));
    fallen_.show();
    return topple(*this, first_frame_seconds, [this](float share) {
        fallen_.set_rotation(90 * share);
        // The drop grows with the square, so he sinks slowly at first: halfway he is 0.3 down, at
        // the end 1.2.
        fallen_.set_position({0.3f * share, -1.2f * share * share});
    });
}

}  // namespace combat
