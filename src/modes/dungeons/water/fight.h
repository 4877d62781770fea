#pragma once

#include "modes/dungeons/water/boss_hitbox.h"
#include "player/granted.h"

namespace water {

// The fights of one visit to the water dungeon: the clock, the result and its rewards, and the retry for a ticket,
// by hand or by itself. The first fight was paid for in the menu.
class dun3_system : public engine::Controller {
public:
    dun3_system(engine::Widget root, combat::Shooter& shooter, getDamage_monster_dun3& boss);

private:
    void start() override;
    void gameStart();
    engine::Routine bossTimer();

    void result_win();
    void result_lose();
    void show_result(std::string_view outcome, player::Granted stones, player::Granted draw_tickets, bool offers_retry);

    void click_bt_retry();
    void autoButtonClick();
    engine::Routine autoStartTimer();

    combat::Shooter& shooter_;
    getDamage_monster_dun3& boss_;
    const int stage_ = chosen_stage();

    engine::Widget obj_monster_time = widget("obj_monster_time");
    engine::Widget txt_monster_time = widget("txt_monster_time");
    engine::Widget win_result = widget("win_result");
    engine::Widget bt_retry = widget("bt_retry");
    engine::Widget bt_menu = widget("bt_menu");
    engine::Widget bt_auto = widget("bt_auto");
    engine::Widget txt_autoTime = widget("txt_autoTime");

    engine::Routine clock_;
    int auto_start_timer = 0;
};

}  // namespace water
