#pragma once

#include <string_view>

#include "core/alert_box.h"
#include "engine/controller.h"
#include "player/room.h"

namespace core {

// Tells why a purchase or an exchange was refused, where its window has no message of its own, in the scenes that have
// no bottom menu.
class RefusalNotice : public engine::Controller {
public:
    static inline engine::Published<RefusalNotice> notice;

    explicit RefusalNotice(engine::Widget root);

    void show(std::string_view reason) const { alert_.show(reason); }

private:
    AlertBox alert_{root(), "_refusal"};
};

// The alert sound, and the reason on the bottom menu's shared alert or else on the scene's refusal notice.
void refuse_with_notice(std::string_view reason);
// The button sound for a deal that was done; otherwise the alert sound, and the refusal on the notice if it has one.
void answer(const player::Deal& deal);

}  // namespace core
