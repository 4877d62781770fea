#pragma once

#include "engine/big_int.h"
#include "modes/combat/shooter.h"

namespace stages {

// The best single hit so far: the player's score in the damage contest.
engine::BigInt best_damage();
// An upload of that score to `path`, with or without the chat's ban state. Offline it does nothing.
void myRank_frimd1_insert(std::string_view path, bool with_ban_state);

// The damage contest: bouts of seven seconds in which the hero shoots at the game master. The first begins by itself.
class allow_friend_mode1 : public engine::Controller {
public:
    explicit allow_friend_mode1(engine::Widget root);

private:
    void start() override { gameStart(); }
    void gameStart();
    engine::Routine startTimer();
    void finishGame();

    void gm_attacked(const engine::Sprite& arrow, int size);
    void gm_cut(int frame);
    void show_bow(bool bowing) const;

    combat::Shooter& shooter_;
    engine::Sprite Character;
    engine::Sprite Character2;
    engine::Widget monster_message = widget("monster_message");
    engine::Widget timer = widget("timer");
    engine::Widget txt_myPower1 = widget("txt_myPower1");
    engine::Widget win_finish = widget("win_finish");

    // Fixed for the visit.
    engine::BigInt totalJC;
    bool isGameover = false;
};

}  // namespace stages
