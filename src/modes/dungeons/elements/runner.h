#pragma once

#include "core/hero_look.h"
#include "engine/controller.h"

namespace elements {

// The hero of a meteor run, who walks while one of two buttons is held.
class Runner : public engine::Controller {
public:
    // `characterGrp` is an empty sprite; `pad` holds the buttons.
    Runner(engine::Sprite characterGrp, const engine::Widget& pad);

    // Alive, and facing right.
    void setSpriteQuorvelGrade() { face(1); }
    // He falls over, and lies until his look is next set. The promoted figure falls only with `even_promoted`.
    void quorvelMeDeadCut(bool even_promoted);

    engine::Sprite body() const { return figure_.body(); }

private:
    void update() override;
    void face(float direction);
    void lean(float degrees) const;

    core::HeroFigure figure_;
    float moveX = 0;
};

}  // namespace elements
