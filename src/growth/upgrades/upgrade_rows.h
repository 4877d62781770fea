#pragma once

#include "core/alert_box.h"
#include "engine/controller.h"
#include "growth/upgrades/upgrades.h"

namespace growth {

// What the player is short of, and so the page on which the shop opens.
enum class Lack { none = -1, gold = 1, diamonds, enhancement_stones, evolution_stones };

// The rows of the upgrade window's growth and support tabs, and the two pop-ups that all three tabs share.
class GameUpgradeTab1 : public engine::Controller {
public:
    static inline engine::Published<GameUpgradeTab1> gut1;

    GameUpgradeTab1(engine::Widget window, engine::Widget alerts);

    // The shortage prompt was accepted. The upgrade window stays open under the shop.
    engine::Signal<Lack> open_shop;

    // The help pop-up, which also carries notices.
    void show_notice(std::string_view message) const;
    // Sounds the refusal and asks whether to go to the shop.
    void offer_shop(Lack lack, std::string_view question);

private:
    void awake() override;
    void on_enable() override { create_missing_levels(); }

    void fill_row(const engine::Widget& row, const Upgrade& upgrade);
    void fill_announced_row(const engine::Widget& row);
    void introduce(const engine::Widget& row, std::string_view title, std::string_view icon, std::string_view help);
    void itemBuy(const Upgrade& upgrade);
    void close_prompt();

    core::AlertBox notice_;
    core::AlertBox prompt_;
    Lack nowLeck = Lack::none;
};

}  // namespace growth
