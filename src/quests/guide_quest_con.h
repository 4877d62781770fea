#pragma once

#include "engine/controller.h"

namespace quests {

// The hub's guide window: shows the current quest and answers the claim.
class guide_quest_con : public engine::Controller {
public:
    guide_quest_con(engine::Widget root, engine::Widget opener);

private:
    void awake() override;
    void openWindow();
    void setGuide();
    void GetRward();
    void showMessage(std::string_view text);

    engine::Widget window = widget("window");
    engine::Widget win_message = widget("win_message");
    std::vector<engine::Widget> obj_rwd = root().children("obj_rwd{}", 3);
    std::vector<engine::Widget> txt_rwd = root().children("txt_rwd{}", 3);
};

}  // namespace quests
