/*
 * Runs the window in which an item or the ring is rolled, and the offer that sells the ring's
 * guarantee steps. Opening stores the step and the item, and the button handlers read those two,
 * so one set of widgets serves both cases and is_ring() picks the branch. A press goes to
 * roll_item or roll_ring, and report turns the Roll that comes back into sound, text and chat. The
 * stored guarantee step links the two windows: both watch it, so a change of it reaches them
 * without a new opening.
 */
#include "growth/accessories/step_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "core/announce.h"
#include "core/selling.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "growth/accessories/ladders.h"
#include "growth/equipment/pictures.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "services/settings.h"

namespace accessories {
namespace {

// An empty text means no change, so the line of an earlier roll stays on screen.
void write_unless_empty(const engine::Widget& label, const std::string& text) {
    if (!text.empty()) label.set_text(text);
}

// Both properties are written, the unused one with an empty text; otherwise a price in the other
// currency could linger from an earlier opening.
void show_cost(const engine::Widget& button, int amount, bool in_rubies) {
    button.set("diamonds", in_rubies ? "" : base::with_commas(amount));
    button.set("rubies", in_rubies ? base::with_commas(amount) : "");
}

// Runs from 1 to 8: a stored 0 gives 1, a stored 3 gives 4, and 7 or more gives 8, which stands
// for nothing left to sell.
int next_guarantee_step() {
    return std::clamp(keys::chowor6_iap_step.get(), 0, top_guarantee_step) + 1;
}

std::string next_guarantee_product() {
    return fmt::format("chowor6_ticket{}", next_guarantee_step());
}

}  // namespace

StepWindow::StepWindow(engine::Widget root, engine::Widget offer, engine::Widget win_sys_message)
    : Controller(root), win_sys_message(win_sys_message) {
    on_click(ok_, &StepWindow::triOkBt);
    // step_ and item_ are read at the press, not at construction, so the button follows the latest
    // open().
    on_click(batch_, [this] { report(roll_item(step_, item_, transcendence_step(step_).batch)); });
    on_click("buyMessageTr1Cancelbt", [root] {
        core::play_button_sound();
        root.hide();
    });
    core::bt_open_close(offer, bt_cho6_iap_open, offer.child("bt_cho6_iap_close1"));
    core::bt_open_close(win_sys_message, {}, win_sys_message.child("closeSys_message"));
    constexpr const char* tickets = "package_chowor6_ticket";
    // One button under two names: bt_chowor6_2ticket while the window shows the awakening.
    core::sell(widget("bt_chowor6_ticket"), tickets);
    widget("txt_ticket_goods").set_text(core::goods_text(tickets));
}

void StepWindow::start() {
    // The key is handed over as a function because item_ changes with the opening; a key fetched
    // here would stay tied to the item set at the start.
    wire_switch(widget("roll_switch"), [this] { return keys::chowor_num_on(item_); });
    wire_switch(widget("safety_switch"), [] { return keys::chowor_num6_safe_on; });
    watch(wallet::rubies, [this] { widget("ruby").set_text(fmt::format("x{}", wallet::rubies())); });
    watch(keys::chowor_num6_ticket, [this] {
        chowor6_ticket.set_text(fmt::format("반지 초월 / 각성권 개수: {}개", keys::chowor_num6_ticket.get()));
    });
    watch(keys::chowor6_iap_step, [this] {
        // setChowol6Message overwrites the range text, which an item's window uses too, so it must
        // not run while an item is shown.
        if (is_ring()) setChowol6Message();
    });
}

void StepWindow::wire_switch(const engine::Widget& toggle, std::function<engine::Key<int>()> key) {
    const auto is_on = [key] { return key().get() == 1; };
    watch(is_on, [toggle, is_on] { toggle.set("on", is_on()); });
    int value = 0;
    // The face that says ON switches off, and the other on.
    for (const engine::Widget& face : toggle.child("faces").repeat(2)) {
        // value is captured by copy: the first face stores 0 and the second 1. A reference would
        // point to a local that is gone by the time of the click.
        on_click(face, [key, value] { key().set(value); });
        ++value;
    }
}

bool StepWindow::is_ring() const {
    return item_ == player::transcendence::ring;
}

// step_ and item_ must be set before show_ring or show_item, which read them. The window is shown
// last, once it is filled.
void StepWindow::open(int step, int item) {
    core::play_button_sound();
    step_ = step;
    item_ = item;
    const int piece = player::transcendence::piece_of(item);
    root().set("step", step);
    root().set("item", item);
    root().set("stepName", transcendence_step(step).name);
    root().set("pieceName", player::piece_name(piece));
    root().set_image(equipment::piece_image(piece, player::top_equipment_tier));
    is_ring() ? show_ring() : show_item();
    root().show();
}

void StepWindow::show_item() {
    const Step& row = transcendence_step(step_);
    const Ladder& ladder = item_ladder(step_);
    root().set("range", fmt::format("{}: +{}% ~ +{}% 랜덤 부여", stat_word(item_), ladder.lowest,
                                    base::with_commas(ladder.top())));
    root().set("batch", row.batch);
    root().set("inRubies", row.in_rubies);
    show_cost(ok_, row.price, row.in_rubies);
    // A batch costs its full number of rolls: 10,000 × 5 = 50,000 diamonds at step 1, and 10 × 10
    // = 100 rubies at step 5.
    show_cost(batch_, row.price * row.batch, row.in_rubies);
    nowEffect.set_text(opening_line(step_, item_));
}

void StepWindow::show_ring() {
    root().set("conditions", ring_conditions_text());
    // An item opened earlier at step 5 may have left this true.
    root().set("inRubies", false);
    show_cost(ok_, ring_price(step_), false);
    const std::string_view name = transcendence_step(step_).name;
    nowMessageStatus5.set_text(fmt::format("{} 하시려면 {}버튼을 누르세요.", base::with_particle(name, "을"), name));
    // Cleared directly, since write_unless_empty would keep the awakening result of an earlier
    // roll.
    now2MessageStatus5.set_text("");
    nowEffect.set_text(ring_value_line(step_));
    setChowol6Message();
}

void StepWindow::setChowol6Message() {
    const int guarantee = keys::chowor6_iap_step.get();
    root().set("range", ring_range_text(step_));
    widget("txt_message_box2").set_text(fmt::format("현재 최소확률 초월 보장권  : {}단계", guarantee));
    // The way to the offers is open at step 1 alone, with all conditions met and a guarantee step
    // still to buy; a stored 7 hides it.
    bt_cho6_iap_open.set_visible(step_ == 1 && unmet_ring_condition() == 0 && guarantee < top_guarantee_step);
}

void StepWindow::triOkBt() {
    is_ring() ? roll_the_ring() : report(roll_item(step_, item_, 1));
}

void StepWindow::roll_the_ring() {
    const services::Settings& settings = services::settings();
    const RingRoll roll = roll_ring(step_, {settings.favoured_ids, settings.inner_favoured_ids});
    // A warning ends the press before report, so the value line and both status texts stay as they
    // were.
    if (!roll.warning.empty()) {
        win_sys_message.child("text_sys_message").set_text(roll.warning);
        return win_sys_message.show();
    }
    report(roll);
    write_unless_empty(nowMessageStatus5, roll.status);
    write_unless_empty(now2MessageStatus5, roll.awakening_result);
    setChowol6Message();
}

void StepWindow::report(const Roll& roll) {
    // paid decides the sound alone; a refused roll of an item still brings a value line, with the
    // reason in it.
    roll.paid ? core::play_button_sound() : core::play_alert_sound();
    write_unless_empty(nowEffect, roll.value_line);
    if (!roll.announcement.empty()) core::announce(keys::gameID.get() + roll.announcement, core::Blanks::plus);
}

GuaranteeOffer::GuaranteeOffer(engine::Widget root) : Controller(root) {
    // The function itself is passed, not its result, because the product changes with the stored
    // guarantee step.
    core::sell(buy_, next_guarantee_product);
}

void GuaranteeOffer::start() {
    watch(next_guarantee_step, [this] { show_next_step(); });
}

void GuaranteeOffer::show_next_step() {
    const int step = next_guarantee_step();
    // Must come before the texts below, which describe a guarantee step and its product; 8 is past
    // the last one.
    if (step > top_guarantee_step) return root().hide();
    const bool last = step == top_guarantee_step;
    root().set("step", step);
    root().set_image(equipment::piece_image(player::piece::ring, player::top_equipment_tier));
    root().set("detail", fmt::format("반지 초월 결과 최소 +{}% 보장{}\n{}", guaranteed_value(step),
                                     last ? "\n더 낮은 결과가 나와도 능력치 유지" : "",
                                     core::goods_text(next_guarantee_product())));
    core::show_price(buy_, next_guarantee_product());
}

}  // namespace accessories
