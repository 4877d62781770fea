#pragma once

namespace dungeons {

// Leaves either dungeon menu for the gold target. Whoever has never paid gets an interstitial one time in four.
void leave_menu();

}  // namespace dungeons
