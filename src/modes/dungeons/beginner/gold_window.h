#pragma once

#include "ads/video_offer.h"

namespace beginner {

// The gold dungeon's window: the entry, and the pass, which pays the best run at once for a ticket.
class GoldWindow : public engine::Controller {
public:
    explicit GoldWindow(engine::Widget root);

    void open();

private:
    void enter();
    void gamePassOkBt();
    void gamePass_getOkBt();

    engine::Widget win_dun1_gold = widget("win_dun1_gold");
    engine::Widget txt_win_dun1_explain = widget("txt_win_dun1_explain");
    engine::Widget txt_dun1_pass_result = widget("txt_dun1_pass_result");
};

// The owner of the package gets ten tickets a day for the asking. The root stays shown, so no reply is lost.
class get_ticket_2 : public engine::Controller {
public:
    explicit get_ticket_2(engine::Widget root);
};

// Everybody else gets one ticket for each video.
class bt_get_ticket : public ads::VideoOffer {
public:
    explicit bt_get_ticket(engine::Widget root);
};

}  // namespace beginner
