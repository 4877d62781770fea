#pragma once

#include "engine/controller.h"
#include "modes/gold_target/payout.h"

namespace gold_target {

// The board: it pays for every arrow that enters it, shows the hit, and keeps gold and bars in balance.
class target : public engine::Controller {
public:
    static inline engine::Published<target> tg;
    // Its sprite, hidden.
    static engine::SpriteSpec board();

    explicit target(engine::Sprite board);

    // Reads the hero's growth anew. The board does so itself whenever that changes.
    void setMymoney();

private:
    void start() override;
    void update() override;

    void pay_for(const engine::Sprite& arrow);
    void show_frame(int frame);
    void show_hit(std::int64_t amount, engine::Color color, bool critical, bool fever);
    void throw_coin(float from_x, engine::Vec2 to);

    HitRates rates_{};
};

}  // namespace gold_target
