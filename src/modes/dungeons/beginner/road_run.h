#pragma once

#include "core/sprite_ani.h"
#include "player/granted.h"

namespace beginner {

// A run of the beginner's road: the hero shoots once a second by himself, and every tenth arrow may drop soul shards.
// The seconds left are saved as they pass, so a run that is left goes on at the next entry.
class allow_cho2 : public engine::Controller {
public:
    allow_cho2(engine::Widget root, core::SpriteAni& hero);

private:
    void start() override;
    void gameStart();
    void autoAllow();
    void count_second();
    void set_gauge(int marks);
    void getItem(int k);
    void GameFinish();

    // Shows or hides the notice that says so.
    bool has_ticket();
    void bt_retry();
    void autoBt();
    engine::Routine autoTimer();

    core::SpriteAni& hero_;
    std::vector<engine::Sprite> obj_clone;
    std::vector<engine::Widget> gauge = root().children("gauge[{}]", 10, 0);
    std::vector<engine::Widget> drop_piece = root().children("drop_piece[{}]", 3, 0);
    engine::Widget timer = widget("timer");
    engine::Widget win_gameResult = widget("win_gameResult");
    engine::Widget txt_auto_sec = widget("txt_auto_sec");

    int TimerCnt = 0;
    bool isGameover = false;
    int gauge_cnt = 0;        // also the next arrow of the ring
    player::Granted pieces_;  // of this run
    int auto_time = 0;
    engine::Routine at;
};

}  // namespace beginner
