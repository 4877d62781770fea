#pragma once

#include <set>

#include "shop/free_rewards.h"
#include "shop/shelf.h"

namespace shop {

// A page of the currency shop: its main tab and its place under that, both from 1.
struct Page {
    int tab;
    int sub;
    auto operator<=>(const Page&) const = default;
};

namespace pages {
inline constexpr Page gold{1, 1}, potions{1, 2}, assistants{1, 3};
inline constexpr Page diamonds{2, 1}, store_potions{2, 2}, store_assistants{2, 3}, bundles{2, 4}, rubies{2, 5};
inline constexpr Page free_diamonds{3, 1}, offer_wall{3, 2}, recommended_games{3, 3};
inline constexpr Page arena_keys{4, 1}, enhancement_stones{4, 2}, revive_stones{4, 3}, tower{4, 4};
inline constexpr Page fire{5, 1}, earth{5, 2}, beginner{5, 3}, water{5, 4};
inline constexpr Page mileage{6, 1};
}  // namespace pages

// The currency shop: six tabs of pages, each built when it is first shown. It keeps its page while it is closed.
class shopControler : public engine::Controller {
public:
    static inline engine::Published<shopControler> instance;

    explicit shopControler(engine::Widget root);

    // The way in from anywhere in the play scene: shows the shop at that page, above whatever is open, in silence.
    void open_at(Page page);
    // Shows the dungeon tab only to a hero who is about ready for the fire dungeon; for a shop that has been open.
    // The game never asks for it, because the beginners' packages are on that tab too.
    void chkDunItem() const;

    // The free tab was opened: time to load the offer wall's list into "window_tab3_2".
    engine::Signal<> GetList;
    FreeRewards free_rewards{*this};

private:
    void awake() override;
    void tab_click(int tab);
    void show_page(Page page);
    void tint_tab(int tab, engine::Color color);
    void press_sub_button(Page page);
    void closeWin();

    void build(Page page);
    std::vector<Card> cards_of(Page page);
    void setChoDun4Item(const std::vector<engine::Widget>& cho_dun4_package_item);

    std::set<Page> built_;
};

// The wallet's plus buttons, and the pages that they and the shortage prompts lead to.
class moveToShopControler : public engine::Controller {
public:
    static inline engine::Published<moveToShopControler> moveShopCon;

    // `root` is the wallet.
    explicit moveToShopControler(engine::Widget root);

    // 1 gold, 2 diamonds.
    void shopShopWin(int idx);
    void setMoneyMoveTab() { shopControler::instance->open_at(pages::gold); }
    void setDiaMoveTab() { shopControler::instance->open_at(pages::bundles); }
    void setEngenceMoveTab() { shopControler::instance->open_at(pages::enhancement_stones); }
    void setRevMoveTab() { shopControler::instance->open_at(pages::revive_stones); }
};

}  // namespace shop
