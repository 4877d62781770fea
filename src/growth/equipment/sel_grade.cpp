/*
 * Pairs buttons with panels by index and keeps one panel visible, so both lists must come in the
 * same order.
 */
#include "growth/equipment/sel_grade.h"

namespace equipment {

sel_grade::sel_grade(engine::Widget root, std::vector<engine::Widget> buttons, std::vector<engine::Widget> panels)
    : Controller(root), bt_grade(std::move(buttons)), win_grade(std::move(panels)) {
    // With fewer buttons than panels, at throws here, which is why gradeBt can index both lists
    // without a check.
    for (std::size_t i = 0; i < win_grade.size(); ++i) on_click(bt_grade.at(i), &sel_grade::gradeBt, i);
    gradeBt(0);
}

void sel_grade::gradeBt(std::size_t idx) {
    constexpr engine::Color chosen{155, 118, 248, 192};
    constexpr engine::Color not_chosen{97, 226, 251, 255};
    for (std::size_t i = 0; i < win_grade.size(); ++i) {
        win_grade[i].set_visible(i == idx);
        bt_grade[i].set_color(i == idx ? chosen : not_chosen);
    }
}

}  // namespace equipment
