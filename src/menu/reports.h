#pragma once

#include "engine/controller.h"
#include "engine/http.h"

namespace menu {

// The player's own value for one of the three boards of the ranking window.
engine::PendingReply upload_gold();
engine::PendingReply upload_passive_level();
engine::PendingReply upload_arrow_level();

// All three at once.
void rankUpdate();
// The player's progress, and the support units.
void userTracking();
void pet_Tracking();

// Sends all reports as the main play scene starts, and then about every three minutes.
class ReportTimer : public engine::Controller {
public:
    using Controller::Controller;

private:
    void update() override;

    double nextTime = 0;
};

}  // namespace menu
