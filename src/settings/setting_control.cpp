/*
 * Puts six stored settings behind pairs of on and off buttons, and prepares the coupon windows and
 * their alert. The constructor builds the windows; start() then describes each setting as a Switch
 * and hands it to add_switch(). A click only writes the setting through turn, and the buttons
 * follow because they watch is_on. Side effects hang on turn as well, so start() itself applies
 * none of them to the stored state.
 */
#include "settings/setting_control.h"

#include "core/game_system.h"
#include "core/request.h"
#include "core/sound_manager.h"
#include "modes/gold_target/fever.h"
#include "player/mode.h"

namespace options {

struct setting_control::Switch {
    std::string stem;  // of its buttons' names
    std::function<bool()> is_on;
    std::function<void(bool)> turn;

    // The key holds text, and whatever is not exactly "true" counts as off, an empty value too.
    static Switch on_text(std::string stem, engine::Key<std::string> key, std::function<void(bool)> apply = {}) {
        return {std::move(stem), [key] { return key.get() == "true"; },
                [key, apply](bool on) {
                    key.set(on ? "true" : "false");
                    if (apply) apply(on);
                }};
    }

    // It can be changed only in the gold-target mode.
    static Switch of_gold_target(std::string stem, engine::Key<int> key, std::function<void(bool)> apply = {}) {
        return {std::move(stem), [key] { return key.get() == 1; },
                [key, apply](bool on) {
                    // Left before the key is written, so in other modes neither the setting nor
                    // its side effect changes.
                    if (player::mode() != player::Mode::gold_target) return;
                    key.set(on ? 1 : 0);
                    if (apply) apply(on);
                }};
    }
};

setting_control::setting_control(engine::Widget page, engine::Widget dialogs) : Controller(page), alert_(dialogs) {
    for (int number = 1; number <= 5; ++number)
        coupons_.push_back(&scene().add<CouponWindow>(dialogs, number, page, alert_));
    on_click(alert_.ok(), [this] {
        core::play_button_sound();
        alert_.hide();
    });
}

void setting_control::start() {
    using core::SoundManager;
    keys::isPassiveOn.init("true");
    add_switch(Switch::on_text("bgm", keys::isBgmOn,
                               [](bool on) { on ? SoundManager::SoundAllOn() : SoundManager::SoundAllMute(); }));
    add_switch(Switch::on_text("effect", keys::isPassiveOn));
    add_switch(Switch::on_text("optimize", keys::isOptimizeOn, [](bool on) {
        engine::Stopwatch& watch = core::GameSystem::gs->sw_optim_tiemChk;
        on ? watch.restart() : watch.stop();
    }));
    add_switch(Switch::of_gold_target("pet", keys::pet_on));
    add_switch(Switch::of_gold_target("fever", keys::fever_on, [](bool on) {
        if (on) gold_target::FiverTime_controler::fiver->isFiverTimeNow = false;
    }));
    add_switch(Switch::of_gold_target("fever_go", keys::fever_go_on));
    widget("txt_mode_hint").set_visible(player::mode() != player::Mode::gold_target);

    if (core::online()) {
        for (CouponWindow* window : coupons_) window->check_period(false);
    } else {
        alert_.refuse(core::no_network_text);
    }
}

void setting_control::add_switch(const Switch& option) {
    const engine::Widget while_on = widget(option.stem + "_bt_on");
    const engine::Widget while_off = widget(option.stem + "_bt_off");
    // The button seen while the setting is on is the one that turns it off, and the other way
    // round.
    on_click(while_on, [option] { option.turn(false); });
    on_click(while_off, [option] { option.turn(true); });
    // Everything is captured by copy, since `option` is a temporary of start() and gone once it
    // returns.
    watch(option.is_on, [=] {
        while_on.set_visible(option.is_on());
        while_off.set_visible(!option.is_on());
    });
}

}  // namespace options
