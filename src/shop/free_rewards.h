#pragma once

#include "core/alert_box.h"
#include "shop/shelf.h"

namespace shop {

// The part of the currency shop that costs nothing: page visits, recommended games and videos. It also owns the
// shop's alerts.
class FreeRewards {
public:
    explicit FreeRewards(engine::Controller& shop) : shop_(shop) {}
    // At the shop's first showing.
    void set_up();

    std::vector<Card> diamond_cards();
    std::vector<Card> potion_cards();
    std::vector<Card> game_cards();
    // Marks the installed ones among the widgets of game_cards, from now on.
    void label_games(const std::vector<engine::Widget>& cards);

    // The plain alert, as a description and as a refusal.
    void explain(std::string_view text);
    void alertAdmob(std::string_view text);
    // Whether an offer wall's button may go to the market. If not, the player has been told.
    bool tab3_2_Click();

    // A video of the first network, for that placement.
    engine::Signal<int> ShowVideo;
    // A video of the second network. The fever controller's `orvid_reward` says which potion it pays.
    engine::Signal<> ShowRewardedAd;

private:
    enum class Site { nowFaceBook, nowCafe };

    void plain_alert(std::string_view text);
    bool needs_network(std::string_view what_cannot_be_done);
    void ask(const engine::Widget& question);
    void on_answer(std::string_view button, const engine::Widget& window, std::function<void()> then = {});

    void offer_diamond_video();
    void offer_site(Site site);
    void visit_site();
    void tab1_2_orvid_Click(int potion);
    void watch_potion_video();
    void tab3_3_Click(int game);
    void check_install();
    void dwloadTracking() const;

    engine::Controller& shop_;
    core::AlertBox alert{shop_.root()};
    core::AlertBox site_question{shop_.root(), "2"};
    engine::Widget orvidtMessage_window = shop_.widget("orvidtMessage_window");
    engine::Widget admobMessage_window = shop_.widget("admobMessage_window");

    // What the open question is about.
    Site site_ = Site::nowFaceBook;
    int potion_ = 1;
    // The store id of the recommended game whose page was opened last.
    std::string ClickGame;
};

}  // namespace shop
