#pragma once

#include "core/hero_look.h"
#include "engine/controller.h"

namespace combat {

// The figure of one side of a duel. He faces the middle of the screen.
class Bowman : public engine::Controller {
public:
    // `group` is an empty sprite at his place.
    explicit Bowman(engine::Sprite group);

    // Stands him up, dressed for that job.
    void stand(player::Job job);
    void play_shot();
    // His fall begins with four frames of this length.
    void die(double first_frame_seconds = 0.08);

private:
    engine::Routine shot_pose();
    engine::Routine quorvelDeadCut(double first_frame_seconds);

    core::HeroFigure figure_;
    engine::Sprite fallen_;
    player::Job job_;
    engine::Routine motion_;
};

}  // namespace combat
