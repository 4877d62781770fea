#pragma once

#include <cstdint>
#include <string>

#include "local_server/feature.h"

// One score for each player on each ranking board.
namespace local_server {

enum class Board { gold, passive, arrow, tower, stage };

void set_score(State& state, Board board, const std::string& id, std::int64_t score);
// For progress that never falls: a lower score changes nothing.
void raise_score(State& state, Board board, const std::string& id, std::int64_t score);
// A player who never reported has no gold, and is on level, floor and stage 1.
std::int64_t score_of(State& state, Board board, const std::string& id);
// From 1. Of two equal scores, the player who came to the board first is ahead.
std::int64_t rank_of(State& state, Board board, const std::string& id);

// A player's text without the line breaks and markers that divide a reply into rows and fields.
std::string without_markers(std::string text);
// Refuses a name that would be shown as nothing, and returns it.
const std::string& shown_name(const std::string& id);

}  // namespace local_server
