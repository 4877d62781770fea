#pragma once

#include "engine/controller.h"

namespace gold_target {

std::string angel_image();

// The hero's bought helpers: the arrow copter, the arrow tank, the two girlfriends and the angel.
// Each begins work as soon as the store says that it is bought. Hidden by the option, they go on earning.
class SupportUnits : public engine::Controller {
public:
    explicit SupportUnits(engine::Sprite group);

    // Girlfriend 2 is at work, multiplying the hero's hits.
    bool girl2_perf() const { return girl2_at_work_; }

private:
    struct Pet;

    void add_pet(const Pet& pet);
    // `begin` runs once, when the flag is 1.
    void add_unit(engine::SpriteSpec figure, engine::Key<int> bought, std::function<void()> begin);

    bool girl2_at_work_ = false;
};

}  // namespace gold_target
