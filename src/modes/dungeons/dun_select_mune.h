#pragma once

#include "engine/controller.h"

namespace dungeons {

// Says what each kind of dungeon is for, in the dungeon list of the hub and of the side menu.
class dun_select_mune : public engine::Controller {
public:
    // `list` is the window with the dungeons' buttons.
    dun_select_mune(engine::Widget popup, const engine::Widget& list);
};

}  // namespace dungeons
