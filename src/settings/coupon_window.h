#pragma once

#include "core/alert_box.h"
#include "engine/controller.h"

namespace options {

// One of the five coupon windows. Its root is always shown, so that a redemption goes on when the window is closed.
class CouponWindow : public engine::Controller {
public:
    // `page` holds its open button and period label; refusals to open go to `alert`.
    CouponWindow(engine::Widget root, int number, engine::Widget page, core::AlertBox alert);

    // Windows 1 to 3 serve a campaign: shows its period, and with `to_open` opens the window if it is running.
    engine::Routine check_period(bool to_open);

private:
    struct Kind;

    void open();
    void refuse_to_open(std::string_view reason);
    engine::Routine coupon_Click();
    engine::Routine answer_record(std::string code, std::string reply);
    void answer_event(const std::string& reply);
    void answer_vip(const std::string& reply);
    void accept(std::string_view message);
    void refuse(std::string_view message);

    int number_;
    const Kind& kind_;
    core::AlertBox alert_;
    engine::Widget window_;
    engine::Widget txt_input;
    engine::Widget txt_alert_message;
    engine::Widget period_;
    engine::Routine redemption_;
};

// Unfolds the panel of the five coupon buttons, and folds it again after a moment.
class use_coupon : public engine::Controller {
public:
    explicit use_coupon(engine::Widget page);

private:
    void show_panel(bool shown);

    engine::Widget coupon_bt = widget("useCoupon");
    engine::Widget coupon_win = widget("coupon_win");
};

}  // namespace options
