#pragma once

#include "engine/controller.h"
#include "growth/accessories/ring.h"

namespace accessories {

// The window of one transcendence step of one item or of the ring, whichever it was opened for.
class StepWindow : public engine::Controller {
public:
    // `offer` is the window of the ring's guarantee offers.
    StepWindow(engine::Widget root, engine::Widget offer, engine::Widget win_sys_message);

    void open(int step, int item);

private:
    void start() override;

    void show_item();
    void show_ring();
    void setChowol6Message();
    void wire_switch(const engine::Widget& toggle, std::function<engine::Key<int>()> key);

    void triOkBt();
    void roll_the_ring();
    void report(const Roll& roll);

    bool is_ring() const;

    engine::Widget win_sys_message;
    engine::Widget nowEffect = widget("buyMessageTr1nowEffect");
    engine::Widget nowMessageStatus5 = widget("nowMessageStatus5");
    engine::Widget now2MessageStatus5 = widget("now2MessageStatus5");
    engine::Widget bt_cho6_iap_open = widget("bt_cho6_iap_open");
    engine::Widget chowor6_ticket = widget("chowor6_ticket1");
    engine::Widget ok_ = widget("buyMessageTr1Okbt");
    engine::Widget batch_ = widget("triOkBt_5x(1)");

    int step_ = 1;
    int item_ = 1;
};

// Sells the ring's next guarantee step, and moves on to the one after it when that is bought.
class GuaranteeOffer : public engine::Controller {
public:
    explicit GuaranteeOffer(engine::Widget root);

private:
    void start() override;
    void show_next_step();

    engine::Widget buy_ = widget("buyBt_chowor6_bt1");
};

}  // namespace accessories
