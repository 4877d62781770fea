#pragma once

#include "engine/controller.h"

namespace equipment {

bool wears_dragon_piece(int piece);

// On the equipment panel, shows the pieces crafted in the element dungeons in place of the plain ones.
class item_draIMG : public engine::Controller {
public:
    using Controller::Controller;

private:
    void start() override;
};

}  // namespace equipment
