#pragma once

#include "engine/controller.h"

namespace core {

// Breaks one bar, unless there is none or the gold is worth a bar already.
bool exchange_gold_bar();

// Turns one gold bar back into gold by hand.
class get_money : public engine::Controller {
public:
    explicit get_money(engine::Widget root);

private:
    void start() override;
    void chg_gold_open();
    void chg_gold_close();
    void chg_gold_button();

    engine::Widget obj_win = widget("obj_win");
};

}  // namespace core
