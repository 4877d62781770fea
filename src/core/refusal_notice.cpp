#include "core/refusal_notice.h"

#include "core/button_click.h"

namespace core {

RefusalNotice::RefusalNotice(engine::Widget root) : Controller(root) {
    notice.publish(*this);
    on_click(alert_.ok(), [this] { alert_.hide(); });
}

void refuse_with_notice(std::string_view reason) {
    play_alert_sound();
    // The main play scene tells it in the bottom menu's shared alert, which the back key knows.
    if (buttonClick* menu = buttonClick::bc.get()) return menu->show_alert(reason);
    if (const RefusalNotice* shown = RefusalNotice::notice.get()) shown->show(reason);
}

void answer(const player::Deal& deal) {
    if (deal.done) return play_button_sound();
    if (!deal.refusal.empty()) return refuse_with_notice(deal.refusal);
    play_alert_sound();
}

}  // namespace core
