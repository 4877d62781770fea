#include "core/refusal_notice.h"

namespace core {

RefusalNotice::RefusalNotice(engine::Widget root) : Controller(root) {
    notice.publish(*this);
    on_click(alert_.ok(), [this] { alert_.hide(); });
}

void refuse_with_notice(std::string_view reason) {
    if (const RefusalNotice* shown = RefusalNotice::notice.get()) return shown->refuse(reason);
    play_alert_sound();
}

void answer(const player::Deal& deal) {
    if (deal.done) return play_button_sound();
    if (!deal.refusal.empty()) return refuse_with_notice(deal.refusal);
    play_alert_sound();
}

}  // namespace core
