#pragma once

#include "engine/controller.h"

namespace equipment {

// Shows one of a row of panels, the first at first, and colours the button that belongs to it.
class sel_grade : public engine::Controller {
public:
    sel_grade(engine::Widget root, std::vector<engine::Widget> buttons, std::vector<engine::Widget> panels);

private:
    void gradeBt(std::size_t idx);

    std::vector<engine::Widget> bt_grade;
    std::vector<engine::Widget> win_grade;
};

}  // namespace equipment
