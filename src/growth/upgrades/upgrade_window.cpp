/*
 * Keeps the bar count and the hero's picture up to date and shows two offers, each tied to a tab
 * and to a condition on the stored levels. The base class has already selected the first tab when
 * the offers are added, so their conditions can ask for tab() at once.
 */
#include "growth/upgrades/upgrade_window.h"

#include <fmt/core.h>

#include "core/hero_look.h"
#include "core/selling.h"
#include "core/small_objects.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/levels.h"
#include "player/wallet.h"

namespace growth {
namespace {

bool passive_is_low() {
    return keys::intNowLv(player::growth_item::passive).get() < 50;
}

// A single piece at the top level is enough to end the offer.
bool no_piece_is_at_top() {
    for (int piece = player::piece::armour; piece <= player::piece::bow; ++piece) {
        if (keys::pvp_intNowLv(piece).get() >= player::top_equipment_level) return false;
    }
    return true;
}

}  // namespace

TabControler::TabControler(engine::Widget window) : TabbedWindow(window) {
    watch(wallet::bars,
          [txt_goldCnt = widget("txt_goldCnt")] { txt_goldCnt.set_text(fmt::format("x{}", wallet::bars())); });
    watch(player::hero_job, [hero = widget("hero_picture")] { hero.set_image(core::hero_image(player::hero_job())); });
    add_offer("2", 1, passive_is_low);
    add_offer("", 3, no_piece_is_at_top);
    core::sell(widget("quorvel_enhence_bt"), "quorvel_enhence_plus");
    core::sell(widget("enhence_bt"), "enhence_plus");
}

void TabControler::add_offer(const std::string& suffix, int on_tab, bool (*of_use)()) {
    const engine::Widget button = widget("showBt_all_enhence" + suffix);
    const engine::Widget panel = widget("alertMessage_enhence" + suffix);
    core::bt_open_close(panel, button, panel.child("noBt_all_enhence" + suffix));
    // Joins tab and usefulness into one watched condition, so leaving the tab or outgrowing the
    // offer both hide the button.
    const auto offered = [this, on_tab, of_use] { return tab() == on_tab && of_use(); };
    watch(offered, [=] {
        button.set_visible(offered());
        // The panel would otherwise stay open after its button had gone.
        if (!offered()) panel.hide();
    });
}

}  // namespace growth
