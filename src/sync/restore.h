#pragma once

#include "engine/controller.h"

namespace backup {

// The hub's restore: asks whether the operator has marked one, and then fetches its steps behind a window that
// covers the hub, because leaving half way would back up a mixed state.
class Restore : public engine::Controller {
public:
    explicit Restore(engine::Widget root);

    engine::Routine isLoad();
    // From the first request of a restore until its end is acknowledged.
    bool showing() const { return win_dataLoading.visible(); }

private:
    engine::Routine load_data(std::string loadID);
    void finish(std::string_view message);
    void loadOkbt();

    engine::Widget win_dataLoading = widget("win_dataLoading");
    engine::Widget txt_dataLoading = widget("txt_dataLoading");
    engine::Widget bt_dataLoading = widget("bt_dataLoading");
};

// Two pop-ups, and the request by which the server counts the first daily reward as taken. No scene uses it now.
class Alert_message_con : public engine::Controller {
public:
    using Controller::Controller;

    void open_popup() const { widget("win_alert_message1").show(); }
    void close_popup() const { widget("win_alert_message1").hide(); }
    void open_popup2() const { widget("win_alert_message").show(); }
    void close_popup2() const { widget("win_alert_message").hide(); }
    static void call_chkDailyRwd_set();
};

}  // namespace backup
