#pragma once

#include "engine/controller.h"

namespace water {

// The list of owned spirits, with a merge button for every grade but the last.
class dun3_garchar_item_text : public engine::Controller {
public:
    using Controller::Controller;

private:
    void awake() override;
    void set_up_row(const engine::Widget& row, int grade);
};

}  // namespace water
