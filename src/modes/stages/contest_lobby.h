#pragma once

#include "engine/big_int.h"
#include "engine/controller.h"
#include "stats/spec_attack.h"

namespace stages {

// The hero's HP line. A strong hero's is in Korean units, of whichever form `hp` was computed in.
std::string hp_text(const engine::BigInt& hp, stats::Form form);

// What the contest scenes share (ContestLobby.qml): the player's name, the help, and the way out.
class ContestLobby : public engine::Controller {
public:
    explicit ContestLobby(engine::Widget root);
};

// The damage contest's lobby: shows and posts the best hit, and opens the board.
class friendMode1 : public ContestLobby {
public:
    explicit friendMode1(engine::Widget root);

private:
    void start() override;
};

// The tank contest has no fight: entering it posts the hero's HP and defence as they are now.
class friendMode2 : public ContestLobby {
public:
    using ContestLobby::ContestLobby;

private:
    void start() override;
};

}  // namespace stages
