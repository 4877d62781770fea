#pragma once

#include <array>
#include <utility>

#include "core/alert_box.h"
#include "engine/controller.h"

namespace gold_target {

// Fever time, in which every hit pays five times: its gauge, its three potions, and the bonus at its end.
// It exists in the stage mode too, idle, because the shop sells potions there.
class FiverTime_controler : public engine::Controller {
public:
    static inline engine::Published<FiverTime_controler> fiver;

    // What a video can be watched for.
    struct Rewards {
        std::array<bool, 3> water{};  // one of potion 1, 2 or 3
        bool fiverGold = false;       // `fiverMoney`
    };

    FiverTime_controler(engine::Widget root, engine::Widget windows);

    // Others may switch it: the toggle, the options, the purchase of unlimited fever.
    bool isFiverTimeNow = false;
    // The bonus of the last fever.
    std::int64_t fiverMoney = -1;
    // What the video that is asked for through ShowRewardedAd will pay. Whoever pays clears it.
    Rewards orvid_reward;
    engine::Signal<> ShowRewardedAd;

private:
    void start() override;
    void on_destroy() override;
    void lay_out();

    engine::Routine CountTime();
    void set_gauge(int percent);
    void begin_fever();
    void end_fever();
    void take_off_effects();
    void pay_or_offer_bonus();
    engine::Routine fiver_txt_disable();

    void water_click(int potion);
    void use_potion(int potion);
    void offer(std::string_view question);
    void alertOkBtClicked();
    void dismiss_alert();

    engine::Widget fiverGaugeBarSlider = widget("fiverGaugeBarSlider");
    engine::Widget fiverGaugeBarText = widget("fiverGaugeBarText");
    engine::Widget fiver_effect = widget("fiver_effect");
    engine::Widget fiverTime_Img = widget("fiverTime_Img");
    std::vector<engine::Widget> fiverTime_Img_sub = root().children("fiverTime_Img_sub{}", 9);
    std::vector<engine::Widget> item_fb_portion = root().children("item_fb_portion{}", 3);
    core::AlertBox alert_;
    engine::Widget fiver_exit_message;

    int fiverGaugeBarInt = 0;  // whole hundredths, so that 100 steps fill it exactly
    int fiverCnt = -1;
    int fiverCast_BonusTime = 0;
    Rewards offered_;
};

// The switch that unlimited fever puts in the gauge's place.
class fever_auto : public engine::Controller {
public:
    fever_auto(engine::Widget root, engine::Widget windows);

private:
    void start() override;
    void click_bt();

    engine::Widget bt_feverOn = widget("bt_feverOn");
    engine::Widget obj_win;
};

}  // namespace gold_target
