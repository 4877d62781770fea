#pragma once

// What the game server is told about the player's relics. Nobody waits for a reply.
namespace relics {

// One relic was drawn; its count is read from the store.
void insert_artifect(int grade, int kind);
// All counts of grades C to SS.
void art_Tracking();

}  // namespace relics
