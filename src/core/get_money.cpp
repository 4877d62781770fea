/*
 * Lets the player open a window from the wallet and break one bar per press. A refused exchange
 * sounds the alert and leaves the window open, while a successful one closes it.
 */
#include "core/get_money.h"

#include "base/text.h"
#include "core/button_click.h"
#include "core/sound_manager.h"
#include "engine/scene.h"
#include "player/wallet.h"
#include "stats/number_text.h"

namespace core {

bool exchange_gold_bar() {
    // The order counts: break_bar changes the wallet, so it may run only after the gold has proved
    // to be under bar_value.
    return wallet::money() < wallet::bar_value && wallet::break_bar();
}

get_money::get_money(engine::Widget root) : Controller(root) {
    on_click(scene().widget("gold_plus"), &get_money::chg_gold_open);
    on_click("chg_gold_close", &get_money::chg_gold_close);
    on_click("chg_gold_button", &get_money::chg_gold_button);
    obj_win.set("barValue", stats::long2ustrD(wallet::bar_value));
}

void get_money::start() {
    watch(wallet::bars, [this] { widget("txt_bars").set_text(base::with_commas(wallet::bars()) + "개 보유"); });
}

void get_money::chg_gold_open() {
    if (wallet_waits()) return;
    play_button_sound();
    obj_win.show();
}

void get_money::chg_gold_close() {
    play_button_sound();
    obj_win.hide();
}

void get_money::chg_gold_button() {
    if (!exchange_gold_bar()) return play_alert_sound();
    chg_gold_close();
}

}  // namespace core
