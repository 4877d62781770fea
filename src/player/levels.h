#pragma once

// Keys that follow from other keys. The title scene derives them at every start; a purchase or a restore that
// changes a source derives them again.
namespace player {

// The items of the upgrade window's first tab, as keys::intNowLv numbers them.
namespace growth_item {
enum : int { passive = 1, arrow, critical_chance, critical_damage, fever_wait, fever_length, auto_fire };
}

// Seconds between timed shots.
float auto_fire_period(int level);

// Writes the critical, fever and auto-fire values of every item that is above its first level.
void derive_growth_values();
// Sets the arena's score step from the count of bought packages.
void pvpPointStep();
// Creates the gold, the diamonds and the stones, if they are missing.
void create_missing_currencies();

}  // namespace player
