#pragma once

#include "engine/controller.h"

namespace core {

// The title scene: runs the start-up, and lets a tap lead on once the server accepts this version.
class FirstScene : public engine::Controller {
public:
    explicit FirstScene(engine::Widget root);

private:
    void start() override;
    void goto_nextScene();
    void check_internet_status();
    void newVersionUpdate();
    engine::Routine chkStoreVersion(bool lead_on);
    engine::Routine isEventNow();

    engine::Widget inter_update_window = widget("inter_update_window");
    engine::Widget txt_Event_1p1 = widget("txt_Event_1p1");
    engine::Widget win_alert_global = widget("win_alert_global");
};

// Shows the start button, or in its place the notice that there is no network.
class fs_internet_chk : public engine::Controller {
public:
    explicit fs_internet_chk(engine::Widget root);

private:
    void start() override;
};

}  // namespace core
