#pragma once

#include "modes/dungeons/beginner/gold_window.h"
#include "modes/dungeons/beginner/road_window.h"

namespace beginner {

// The menu of the beginner dungeons: four gates, of which two only announce their dungeon, and the way out.
class dungen2_menu_con : public engine::Controller {
public:
    dungen2_menu_con(engine::Widget root, GoldWindow& gold, RoadWindow& road);

private:
    void start() override;
    void open_gold_dungeon(GoldWindow& gold);
    void system_alert_open(std::string_view text);

    engine::Widget win_sys_alert = widget("win_sys_alert");
};

}  // namespace beginner
