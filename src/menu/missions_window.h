#pragma once

#include <optional>
#include <string>

#include "engine/controller.h"
#include "player/missions.h"

namespace menu {

// Pays for every whole target that the mission's count holds, and keeps the rest. Nothing if it is not ready;
// otherwise what a count's limit kept out of the pay, to be told, or the empty text if all of it fitted.
std::optional<std::string> claim_mission(player::Mission mission);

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
