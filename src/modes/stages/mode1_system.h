#pragma once

#include "engine/scene.h"
#include "modes/stages/mode1_get_damage.h"
#include "player/granted.h"

namespace stages {

// What a fight paid. A lost one pays nothing.
struct Paid {
    std::int64_t gold = 0;
    player::Granted diamonds;
    player::Granted rubies;
};

// Runs the fights of the stage mode: the buttons that open one, its time limit, its result and reward, and auto mode.
class mode1_system : public engine::Controller {
public:
    // Brings the mode's panel, hero and monster into the main play scene.
    static void set_up(engine::Scene& scene);

    mode1_system(engine::Widget root, combat::Shooter& shooter, mode1_getDamage& monster);

private:
    void start() override;
    void follow_time_limit();
    void show_time(std::string_view unit = "초") const;
    void show_stage() const;

    void open_fight();
    engine::Routine bossTimer();
    void stage_clear();
    void stage_fail();
    void end_fight(const std::string& title, const Paid& reward, engine::Widget way_on);
    engine::Routine offer(engine::Widget way_on);
    void click_bt_menu();
    void openButtonClose();

    combat::Shooter& shooter_;
    mode1_getDamage& monster_;

    engine::Widget obj_monster_time = widget("obj_monster_time");
    engine::Widget txt_monster_time = widget("txt_monster_time");
    engine::Widget win_result = widget("win_result");
    engine::Widget bt_next = widget("bt_next");
    engine::Widget bt_retry = widget("bt_retry");
    engine::Widget bt_menu = widget("bt_menu");
    engine::Widget bt_retry2 = widget("bt_retry2");
    engine::Widget auto_bt = widget("auto_bt");
    engine::Widget txt_autoTime = widget("txt_autoTime");
    engine::Widget win_message_maxStage = scene().widget("win_message_maxStage");

    float boss_MaxTime = time_limit();
    float boss_nowtime = boss_MaxTime;
};

}  // namespace stages
