#pragma once

#include "engine/controller.h"

// Decorations that turn and touch no game state.
namespace gold_target {

// A turning ring of seven stones, which jump out in one step and back in the next.
class stone : public engine::Controller {
public:
    // The stones are children of the host; any beyond the seventh stay as they are.
    stone(engine::Sprite host, std::vector<engine::Sprite> stones);

private:
    void update() override;

    std::vector<engine::Sprite> stones_;
    int i = 0;  // the stones' angle
    int j = 0;  // the host's
    std::optional<engine::Vec2> jumped_;
};

// A circle that spins fast, and can be braked to a stop and released again.
class hit_target_circle : public engine::Controller {
public:
    explicit hit_target_circle(engine::Object circle) : Controller(circle), circle_(circle) {}

    void shutDit();
    void durru() { isGameStart = false; }

private:
    static constexpr int full_speed = 10'000;  // degrees a second

    void update() override;

    engine::Object circle_;
    int i = full_speed;
    bool isGameStart = false;
};

}  // namespace gold_target
