#pragma once

#include "engine/controller.h"

namespace accessories {

// The pictures and names of the eight pieces that the hero wears. It is filled at each showing, and again when one
// of them changes, as it does when a pass is bought or an accessory is got.
class EquipmentPanel : public engine::Controller {
public:
    using Controller::Controller;

private:
    void start() override;
    void on_enable() override { setEquipment(); }
    void setEquipment();
};

}  // namespace accessories
