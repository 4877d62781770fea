/*
 * Connects the accessory buttons to the enhancement, step and help windows and keeps the slots in
 * line with the player's progress. The constructor makes a row of step buttons for each item, and
 * the watches set up in start() repaint when a step changes or the last pass is outgrown. The help
 * text is put together from the ladders and prices when its window opens.
 */
#include "growth/accessories/accessory_controler.h"

#include <fmt/core.h>

#include "base/text.h"
#include "growth/accessories/enhance_window.h"
#include "growth/accessories/ladders.h"
#include "growth/accessories/step_window.h"
#include "player/equipment.h"
#include "player/keys.h"

namespace accessories {
namespace {

namespace items = player::transcendence;

// The last pass lifts an item to this value.
constexpr int beyond_passes = 600;

int step_of(int item) {
    return item == items::ring ? current_ring_step() : current_step(item);
}

std::string help_line(int step, const Ladder& ladder, int price, bool in_rubies) {
    return fmt::format("<color=#FFE45CFF>{}</color>  +{}% ~ +{}%  ({} {}개)", transcendence_step(step).name,
                       ladder.lowest, base::with_commas(ladder.top()), in_rubies ? "루비" : "보석",
                       base::with_commas(price));
}

void write_help(const engine::Widget& help) {
    std::vector<std::string> item_lines;
    std::vector<std::string> ring_lines;
    for (int step = 1; step <= item_steps; ++step) {
        const Step& row = transcendence_step(step);
        item_lines.push_back(help_line(step, item_ladder(step), row.price, row.in_rubies));
        // ring_ladder throws beyond its two steps, so the ring's lines stop earlier than the
        // items'. Its first line reads +86% ~ +500% at 100,000 diamonds.
        if (step <= ring_steps) ring_lines.push_back(help_line(step, ring_ladder(step), ring_price(step), false));
    }
    help.set("itemSteps", base::join(item_lines, "\n"));
    help.set("ringSteps", base::join(ring_lines, "\n"));
    help.set("conditions", ring_conditions_text());
}

}  // namespace

// The click handlers keep references to both windows, so these must outlive the handlers.
accessory_controler::accessory_controler(engine::Widget root, EnhanceWindow& enhancement, StepWindow& steps,
                                         engine::Widget win_help)
    : Controller(root), win_help(win_help) {
    on_click(enhence1, [this, &enhancement] { enhancement.open(player::piece::necklace, en_text[0]); });
    on_click(enhence2, [this, &enhancement] { enhancement.open(player::piece::ring, en_text[1]); });
    for (const int item : items::all) {
        slot_of(item).set("item", item);
        int step = 0;
        for (const engine::Widget& button :
             slot_of(item).child("steps").repeat(item == items::ring ? ring_steps : item_steps)) {
            // The increment comes before the capture below, which copies step, so the first button
            // keeps 1, the second 2 and so on.
            button.set_text(transcendence_step(++step).name);
            on_click(button, [&steps, step, item] { steps.open(step, item); });
        }
    }
    on_click("openHelpWin", &accessory_controler::openHelpWin);
    on_click(win_help.child("closeHelpWin"), [win_help] { win_help.hide(); });
}

void accessory_controler::start() {
    // Each watch copies its own item, but a change in one repaints every slot.
    for (const int item : items::all) watch([item] { return step_of(item); }, [this] { setChowol(); });
    watch([] { return player::items_transcend(beyond_passes); }, [this] { chKEnhence(); });
}

void accessory_controler::on_enable() {
    // These labels hold what attempts in the enhancement window wrote, so a new showing starts
    // without old results.
    for (const engine::Widget& label : en_text) label.set_text("");
    setChowol();
}

engine::Widget accessory_controler::slot_of(int item) const {
    return widget(fmt::format("slot{}", items::piece_of(item)));
}

void accessory_controler::setChowol() {
    enhence1.set_visible(player::equipment_level(player::piece::necklace) < player::top_equipment_level);
    // Step 0 means that the ring is below its top level and has no rolled value, so either one
    // hides the button.
    enhence2.set_visible(current_ring_step() == 0);
    for (const int item : items::all) slot_of(item).set("step", step_of(item));
}

// This hides the button and never shows it again.
void accessory_controler::chKEnhence() {
    if (player::items_transcend(beyond_passes)) widget("bt_enhence_pass").hide();
}

void accessory_controler::openHelpWin() {
    keys::getHelp_equip.set(1);
    write_help(win_help);
    win_help.show();
}

}  // namespace accessories
