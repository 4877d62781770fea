#pragma once

#include "settings/coupon_window.h"

namespace options {

// The options window: six switches, each a pair of buttons of which one shows, and the way to the coupons.
// It is set up when it is first opened.
class setting_control : public engine::Controller {
public:
    // `dialogs` holds the coupon windows and the alert.
    setting_control(engine::Widget page, engine::Widget dialogs);

private:
    struct Switch;

    void start() override;
    void add_switch(const Switch& option);

    core::AlertBox alert_;
    std::vector<CouponWindow*> coupons_;
};

}  // namespace options
