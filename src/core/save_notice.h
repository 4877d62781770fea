#pragma once

#include "core/alert_box.h"
#include "engine/controller.h"

namespace core {

// Tells the player, in any scene, when the save had to be recovered or cannot be written.
class SaveNotice : public engine::Controller {
public:
    explicit SaveNotice(engine::Widget root);

private:
    void start() override;

    AlertBox alert_{root(), "_save"};
};

}  // namespace core
