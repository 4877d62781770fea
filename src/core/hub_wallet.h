#pragma once

#include "engine/controller.h"

namespace core {

// Keeps the gold, diamonds and arena keys of a HubWallet.qml true while `owner` is active.
void follow_hub_wallet(engine::Controller& owner, const engine::Widget& bar);

}  // namespace core
