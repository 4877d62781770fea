/*
 * Raises the necklace or the ring by one level per attempt, paid in diamonds and decided by a
 * percentage draw. open() has to come first, since it sets the piece and the label that attempt()
 * and show_offer() work with. After an attempt the level is read afresh, and show_offer() paints
 * the price, chance and effect of the level after it.
 */
#include "growth/accessories/enhance_window.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/sound_manager.h"
#include "engine/random.h"
#include "growth/equipment/pictures.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/wallet.h"

namespace accessories {

using player::equipment_level;
using player::piece_name;
using player::piece::necklace;

EnhanceWindow::EnhanceWindow(engine::Widget root) : Controller(root) {
    on_click("buyMessageOkbt1", &EnhanceWindow::attempt);
    on_click("buyMessageCancelbt1", [root] {
        root.hide();
        core::play_button_sound();
    });
}

bool EnhanceWindow::at_top() const {
    return equipment_level(piece_) == player::top_equipment_level;
}

void EnhanceWindow::open(int piece, engine::Widget level_label) {
    core::play_button_sound();
    piece_ = piece;
    en_text = level_label;
    root().set("number", piece == necklace ? 1 : 2);
    nowMessageStatus.set_text("강화를 하시려면\n강화 버튼을 누르세요");
    // Level 0 means that the piece is not owned yet, so the question speaks of getting it instead
    // of enhancing it.
    const std::string_view verb = equipment_level(piece) == 0 ? "획득" : "강화";
    buyMessageBox.set_text(
        at_top() ? "" : fmt::format("{} {} 하시겠습니까?", base::with_particle(piece_name(piece), "를"), verb));
    show_offer();
    root().show();
}

void EnhanceWindow::attempt() {
    // Has to come before the lookup and the payment, as there is no next level to buy at the top.
    if (at_top()) return core::play_alert_sound();
    const player::Entity_accessory& next = player::accessory_level(equipment_level(piece_) + 1);
    const bool paid = wallet::spend_diamonds(next.price);
    // No draw is made if the payment failed. The upper bound is exclusive, so the draw is 1 to 100
    // and a pro of 30 wins on 1 to 30. The diamonds are gone even if the draw is lost.
    const bool success = paid && engine::random_int(1, 101) <= next.pro;
    if (success) {
        keys::pvp_intNowLv(piece_).set(next.lv);
        core::play_button_sound();
    }
    // at_top() is asked again after the new level was stored, so the attempt that reaches the top
    // plays both sounds.
    if (!success || at_top()) core::play_alert_sound();
    nowMessageStatus.set_text(!paid     ? "보석이 부족합니다."
                              : success ? "강화에 성공 하였습니다."
                                        : "강화에 실패 하였습니다.");
    en_text.set_text(fmt::format("{} +{}", piece_name(piece_), equipment_level(piece_)));
    show_offer();
}

void EnhanceWindow::show_offer() {
    const int level = equipment_level(piece_);
    root().set("title", fmt::format("{} +{}", piece_name(piece_), level));
    root().set_image(equipment::piece_image(piece_, player::top_equipment_tier));
    if (at_top()) {
        buyMessagePrice.set_text("MAX");
        buyMessagePer.set_text("강화 확률 : MAX");
        buyMessageEffect.set_text(
            fmt::format("이미 {} MAX까지 강화 되었습니다.", base::with_particle(piece_name(piece_), "가")));
        // Leaves before the lookup of level + 1, which the top level does not have.
        return;
    }
    const player::Entity_accessory& next = player::accessory_level(level + 1);
    buyMessagePrice.set_text(std::to_string(next.price));
    buyMessagePer.set_text(fmt::format("강화 확률 : +{}%", next.pro));
    buyMessageEffect.set_text(fmt::format("강화 효과 (PVP/보스전/던전 크리티컬 {} +{}%)",
                                          piece_ == necklace ? "확률" : "데미지", next.effect));
}

}  // namespace accessories
