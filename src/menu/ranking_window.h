#pragma once

#include "engine/controller.h"
#include "menu/rank_list.h"

namespace menu {

// The ranking window: the boards of gold, passive level and arrow level. Each showing of a tab uploads the player's
// value, then fetches the board, then the player's own rank.
class TabControler4 : public engine::Controller {
public:
    // 1 to 3. It outlives the scene.
    static inline int nowTab = 1;

    explicit TabControler4(engine::Widget window);

    // One tab's widgets.
    struct Page {
        int tab;
        engine::Widget root;
        RankList list;
        RankList::Row own;
    };

private:
    void tab_click(int tab);
    // The upload ends when `owner` is hidden.
    void show_tab(int tab, engine::Controller& owner);
    void closeWin();

    std::vector<engine::Widget> window1Bt = root().children("window1Bt{}", 3);
    std::vector<Page> pages_;
};

}  // namespace menu
