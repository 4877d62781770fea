#pragma once

#include "engine/controller.h"
#include "player/missions.h"

namespace menu {

// Pays for every whole target that the mission's count holds, and keeps the rest. False if it is not ready.
bool claim_mission(player::Mission mission);

// The missions window. Its rows show the counts as they were at the opening or at their last claim.
class TabControler2 : public engine::Controller {
public:
    explicit TabControler2(engine::Widget window);

private:
    void awake() override;
    void initMissionData();
    void show_progress(int row) const;
    void get_reward_item(int row);
    void closeWin();

    std::vector<engine::Widget> rows_;
};

}  // namespace menu
