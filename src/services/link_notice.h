#pragma once

#include "engine/controller.h"
#include "services/device.h"

namespace services {

// Tells the player, for a moment and in any scene, that a link leads nowhere because its address is not set.
class LinkNotice : public engine::Controller {
public:
    LinkNotice(engine::Widget root, LocalDevice& device);

private:
    engine::Widget notice_ = widget("link_notice");
};

}  // namespace services
