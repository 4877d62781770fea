#pragma once

#include "engine/controller.h"

namespace equipment {

// Which of the four enhancement passes the player has come to, 1 to 4.
int isStep1Chk();

// The window that sells the enhancement passes, each for the helmet, the armour, the bow or the arrow.
class pass_item_con : public engine::Controller {
public:
    pass_item_con(engine::Widget window, const engine::Widget& opener);

private:
    void awake() override;

    void bt_open();
    void lockChk();
    void click_tab(int idx);
    void show_panel(int pass);
    void show_message(std::string_view text);
    engine::Widget buy_button(int offer) const;
    std::string product(int offer) const;

    engine::Widget win_message = widget("win_message");
    std::vector<engine::Widget> tabs_;
    std::vector<engine::Widget> offers_;
    int shown_pass_ = 1;
};

}  // namespace equipment
