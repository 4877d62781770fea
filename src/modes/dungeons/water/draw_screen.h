#pragma once

#include <optional>

#include "engine/controller.h"
#include "modes/dungeons/water/draw.h"

namespace water {

// The spirit draw screen. A batch is paid at once and then drawn one spirit at a time into the result window.
// If the screen goes away meanwhile, the rest is drawn on the spot, so nothing that was paid for is lost.
class dun3_garchar_con : public engine::Controller {
public:
    // `windows` holds the odds and the two help windows.
    dun3_garchar_con(engine::Widget root, engine::Widget windows);

private:
    void awake() override;
    void on_enable() override;
    void on_disable() override { finish_batch(); }
    void on_destroy() override { finish_batch(); }
    void set_up_currency(int kind);
    void setGarcharDegreeText() const;
    void selBt(int tab) const;

    void garcharBt(int kind, BatchSize size);
    engine::Routine startGarchar();
    void getRanResult();
    void finish_batch();

    void openWindow_dun3_garchar2(int draws) const;
    void closeWindow_dun3_garchar2() const;
    void initCquorvel() const;

    bool isGarchar_now() const { return batch_.has_value(); }

    engine::Widget txt_result = widget("txt_result");
    engine::Widget win_dun3_garchar2 = widget("win_dun3_garchar2");
    engine::Widget win_garcharGradeHelp;
    std::optional<BatchSize> batch_;
};

// The odds window: every grade's bonus, its base chance and the player's own.
class dun3_garchar_text : public engine::Controller {
public:
    using Controller::Controller;

private:
    void awake() override;
};

}  // namespace water
