#pragma once

#include "engine/controller.h"

namespace accessories {

class EnhanceWindow;
class StepWindow;

// The buttons on the equipment panel: the accessories' enhancement, each item's present step, the passes and the help.
class accessory_controler : public engine::Controller {
public:
    accessory_controler(engine::Widget root, EnhanceWindow& enhancement, StepWindow& steps, engine::Widget win_help);

private:
    void start() override;
    void on_enable() override;

    void setChowol();
    void chKEnhence();
    void openHelpWin();
    engine::Widget slot_of(int item) const;

    engine::Widget enhence1 = widget("enhence1");
    engine::Widget enhence2 = widget("enhence2");
    std::vector<engine::Widget> en_text = root().children("en_text{}", 2);
    engine::Widget win_help;
};

}  // namespace accessories
