#pragma once

#include "engine/controller.h"

// What the game tells the server of the player's state. No reply is read and nothing is retried.
namespace backup {

// The backup: the whole state in one request.
void userTracking();

// A part of it, to an endpoint of its own. The relics and the support units are reported by their own features.
void item_upgra_Tracking();

// Asks for the server's date, by which the package shop's purchase counts start again:
// the daily ones on any new date, the weekly ones if it is a Friday, the monthly ones if it is a 1st.
engine::Routine chk_package_date(engine::Controller& host);

}  // namespace backup
