#pragma once

#include <string_view>

#include "engine/controller.h"

namespace growth {

// What a promotion ticket can bring.
struct PromotionPrize {
    int last_roll;  // of 1 to 100; its band begins after the one before
    int steps;
    int rubies;
    std::string_view result_text;
    std::string_view report_text;
};

const PromotionPrize& promotion_prize(int roll);
std::string promotion_step_text(int step);

// The promotion window, in which a hero at the top job step draws with his tickets. It plays no sounds.
class quorvel_incre : public engine::Controller {
public:
    explicit quorvel_incre(engine::Widget root);

private:
    void open_win_try();
    void try_bt();
    void getResult(int ran);
    // Puts a text into the pop-up, with OK and cancel under a question and with one button under an answer.
    void say(std::string_view text, bool question);

    engine::Widget win_try = widget("win_try");
    engine::Widget txt_sts_rst = widget("txt_sts_rst");
    engine::Widget bt_try_ok = widget("bt_try_ok");
    engine::Widget bt_try_cancle = widget("bt_try_cancle");
    engine::Widget bt_try_chk = widget("bt_try_chk");
};

}  // namespace growth
