#pragma once

#include "core/hero_look.h"
#include "engine/controller.h"

namespace combat {

// Of each of the first four frames of a fall.
inline constexpr double slow_fall_frame = 0.08;

// The pace of every hero's death: thirteen frames, slow at first. `pose` is told how far he has fallen, from 0 to 1.
engine::Routine topple(engine::Controller& host, double first_frame_seconds, std::function<void(float)> pose);

// The figure of one side of a duel. He faces the middle of the screen.
class Bowman : public engine::Controller {
public:
    // `group` is an empty sprite at his place.
    explicit Bowman(engine::Sprite group);

    // Stands him up, dressed for that job.
    void stand(player::Job job);
    void play_shot();
    // His fall begins with four frames of this length.
    void die(double first_frame_seconds = slow_fall_frame);

private:
    engine::Routine shot_pose();
    engine::Routine quorvelDeadCut(double first_frame_seconds);

    core::HeroFigure figure_;
    engine::Sprite fallen_;
    player::Job job_;
    engine::Routine motion_;
};

}  // namespace combat
