#pragma once

#include "engine/controller.h"
#include "modes/stages/game_master.h"

namespace stages {

// A piece that runs by itself: the game master walks up to the hero and strikes him until six seconds are up.
// It stores nothing and pays nothing.
class gm_pvp_move : public engine::Controller {
public:
    explicit gm_pvp_move(engine::Widget root);

    // For a host in which the hero can lose: a strike that ends the run, with no result, when it empties his bar.
    void strike_with_defeat();
    // For a host in a tower: emits `lose_call` with the kind of that tower, after a pause.
    engine::Routine timeDelay();
    engine::Signal<int> lose_call;

private:
    void start() override { gameStart(); }
    void gameStart();
    engine::Routine startTimer();
    void finishGame();

    engine::Routine moveGM();
    engine::Routine attackGM();
    void userAttacked();
    void take_strike();
    void show(GmStatus status) const { figure_.set_image(gm_character(status)); }
    void back_to_start();

    engine::Widget timer = widget("timer");
    engine::Widget enery_Bar = widget("enery_Bar");
    engine::Widget win_result = widget("win_result");
    engine::Sprite userChar;
    engine::Sprite figure_;
    std::vector<engine::Sprite> gm_hoc;

    int energy_ = 0;
    bool isGameover = false;
};

}  // namespace stages
