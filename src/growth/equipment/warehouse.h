#pragma once

#include "engine/controller.h"

namespace equipment {

// The warehouse: how much the player holds of each stone, ticket and key, and the way to break a gold bar.
class changgoControler : public engine::Controller {
public:
    explicit changgoControler(engine::Widget win_chang);

private:
    struct Good;
    static std::vector<Good> goods_of(int tab);

    void awake() override;

    void openWin();
    void click_tab(int idx);
    void show_detail(const Good& good);
    void chg_gold_button();

    std::vector<engine::Widget> bt_tab = root().children("click_tab({})", 3, 0);
    std::vector<engine::Widget> txt_tab = root().children("txt_tab[{}]", 3, 0);
    std::vector<engine::Widget> grp_tab = root().children("grp_tab[{}]", 3, 0);
    engine::Widget gold_popup = widget("gold_popup");
};

}  // namespace equipment
