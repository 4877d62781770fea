#pragma once

#include "engine/controller.h"

namespace ads {

// One offered game.
struct CPIData {
    std::string AppName;
    std::string Package;
    std::string Icon;
    // 0 once its reward has been taken.
    int Result = 0;
};

// The offer wall: other games, each of which pays once when the player comes back having installed it.
class CPI : public engine::Controller {
public:
    // `root` must be shown for as long as the scene lasts. `wall` is an OfferWall.qml, and `may_open_market` is asked
    // at each install button and tells the player if not.
    CPI(engine::Widget root, engine::Widget wall, std::function<bool()> may_open_market)
        : Controller(root), wall_(wall), may_open_market_(std::move(may_open_market)) {}

    // Fills the rows afresh. A reply that is no list leaves them as they are.
    engine::Routine GetList();

private:
    void start() override;
    engine::Routine fill_rows();
    void InstallClick(int row);
    void pay_for_install();
    engine::Routine report_install(std::string package);

    engine::Widget wall_;
    std::function<bool()> may_open_market_;
    std::vector<CPIData> cpi_list;
    // The package whose store page was opened last.
    std::string ClickGame;
    engine::Routine filling_;
};

}  // namespace ads
