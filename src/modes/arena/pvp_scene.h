#pragma once

#include "engine/scene.h"
#include "modes/arena/allow_pvp.h"
#include "modes/arena/fighter_card.h"
#include "modes/arena/pvp_info_button.h"
#include "modes/arena/result_upload.h"
#include "modes/combat/angel.h"

namespace arena {

// The arena's round: take a key, fetch the two records, let the duel run, settle it, and offer the next.
// There is one fight at a time, and a key is spent only on a duel that starts. The gate has paid for the first.
class PvpScene : public engine::Controller {
public:
    PvpScene(engine::Widget root, allow_pvp& duel, const pvp_infoButton& bar);

private:
    enum class Phase {
        idle,
        fetching,  // a key is taken, and goes back if no duel comes of it
        fighting,  // until the settlement, a second after the duel's end
    };

    void start() override;
    void update() override;
    void on_destroy() override;

    // The three ways to a further fight.
    void pvp_go_bt_Click();
    void pvp_go_auto();
    void pvp_start_err();
    void start_fight();

    void fetch();
    engine::Routine fetch_records();
    engine::Routine get_myInfo();
    bool take_player_record(const engine::Reply& reply);
    void begin_duel(const EnemyInfo& enemy);
    void give_up_fetch();
    void refuse(const engine::Widget& box);

    engine::Routine timeDelay(bool won);
    void pay(bool won);
    void set_buttons_visible(bool visible) const;
    void moveScene1() const;

    allow_pvp& duel_;
    const pvp_infoButton& bar_;
    const HeroTotals totals_ = HeroTotals::from_store();
    combat::Angel& angel_;
    FighterCard my_card_;
    FighterCard enemy_card_;

    engine::Widget pvp_win_window = widget("pvp_win_window");
    engine::Widget pvp_lose_window = widget("pvp_lose_window");
    engine::Widget RewardWindow = widget("RewardWindow");
    engine::Widget pvp_go_bt = widget("pvp_go_bt");
    engine::Widget pvp_quit_bt = widget("pvp_quit_bt");
    engine::Widget pvp_box_internet = widget("pvp_box_internet");
    engine::Widget pvp_box_key = widget("pvp_box_key");
    engine::Widget window_popup_exit = scene().widget("window_popup_exit");

    Phase phase_ = Phase::idle;
    engine::Routine fetch_;
    std::string myCurrntRank;
};

}  // namespace arena
