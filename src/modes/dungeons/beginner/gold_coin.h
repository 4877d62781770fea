#pragma once

#include "engine/controller.h"

namespace beginner {

class dungeon_cho1;

inline constexpr int coin_kinds = 5;

// One coin of the gold dungeon's ring. It keeps its kind, and pays whoever sweeps a pointer over it.
class getGold_con : public engine::Controller {
public:
    getGold_con(engine::Widget coin, int kind, dungeon_cho1& run);

    // Flies out afresh, whatever it was doing. It then collects itself, or else vanishes unless it is caught.
    void throw_out();

private:
    void pick_up();
    engine::Routine nukeMethod();

    dungeon_cho1& run_;
    const int idx;
    // While it runs the coin ignores the pointer. Hiding the coin ends it.
    engine::Routine animation_;
};

}  // namespace beginner
