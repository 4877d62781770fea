#pragma once

#include <array>

#include "engine/sprite.h"
#include "player/job.h"

namespace core {

// A bowman faces right in a picture of 240 by 260. Frame 0 holds the drawn bow, 1 has let go, 2 draws again.
inline constexpr int hero_frame_count = 3;

// Look 0 is the beginner's, and 1 to 20 those of the steps within a band.
std::string hero_image(int look, int frame = 0);
// The promoted hero has frames 0 and 1 only, and rests for frame 2.
std::string promoted_hero_image(int frame = 0);
std::string hero_image(player::Job job, int frame = 0);
// Without the shadow at his feet, so that the picture can be turned.
std::string falling_hero_image(player::Job job);

// A bowman in the world, dressed by job step, with the halo of his band. Mirror `body()` to make him face left.
class HeroFigure {
public:
    // `body` is an empty sprite at the picture's centre; the feet are 1.9 units below it.
    explicit HeroFigure(engine::Sprite body, int layer = 0);

    void dress(player::Job job);
    void show_frame(int frame) const;
    engine::Sprite body() const { return body_; }

private:
    engine::Sprite body_;
    engine::Sprite obj_man;
    engine::Sprite obj_man2;
    std::vector<engine::Sprite> quorvel_grade_effect;
    player::Job job_;
};

}  // namespace core
