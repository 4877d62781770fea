/*
 * Wires up the special offers: which button opens or closes which window, which product a buy
 * button sells, and which entries are still listed. The constructor connects the buttons and
 * products; start then prepares the purchase counts, which must come before they are read, draws
 * the first holiday tab and sets watchers that show or hide entries as purchases change. No
 * purchase is granted or counted here.
 */
#include "menu/offers.h"

#include <fmt/core.h>

#include <array>

#include "core/button_click.h"
#include "core/selling.h"
#include "core/sound_manager.h"
#include "core/window_buttons.h"
#include "player/keys.h"

namespace keys {
// Purchases of packages that are not on sale now.
constexpr Key<int> package_1225_9_cnt{"package_1225_9_cnt"};
constexpr Key<int> package_chu1_cnt{"package_chu1_cnt"};
constexpr Key<int> package_chu1_2_cnt{"package_chu1_2_cnt"};
}  // namespace keys

namespace menu {
namespace {

// The button's name also yields the name of its description widget, with "_goods" added. The perk
// is put straight after the product's own goods text, so it has to bring its own line break.
struct Package {
    std::string_view button;
    const char* product;
    std::string_view perk = {};
};

constexpr std::array<Package, 4> packages = {{
    {"buyBt_package8_bt1", "package_gold1"},
    {"buyBt_package8_bt2", "package_gold2", "\n피버 종료 보너스 100배"},
    {"buyBt_package7_bt1", "package_cs_event1_2"},
    {"buyBt_package7_bt2", "package_cs_event2"},
}};

struct HolidayPage {
    std::string_view page;
    std::string_view count_label;
    engine::Key<int> count;
};

// Serves the label, as in "(1/3)"; tab_click does not enforce it.
constexpr int holiday_limit = 3;
constexpr std::array<HolidayPage, 2> holiday_pages = {{
    {"img_package_win1", "txt_package1_cnt", keys::package_chu1_cnt},
    {"img_package_win1_2", "txt_package1_2_cnt", keys::package_chu1_2_cnt},
}};

// True until all five units are owned; owning four still keeps the entry listed.
bool lacks_a_support_unit() {
    return !(keys::isBuyed_engel.exists() && keys::isBuyed_girl(1).exists() && keys::isBuyed_girl(2).exists() &&
             keys::isBuyed_tank.exists() && keys::isBuyed_fly.exists());
}

}  // namespace

Offers::Offers(engine::Widget opener, engine::Widget root) : Controller(root) {
    const engine::Widget list = widget("win_offers");
    opener.show();
    core::opens(opener, list);
    core::closes(widget("close_offers"), list);
    // A triple is opener, window, closer. Only the first names its type, and the loop deduces the
    // list from it.
    for (const auto& [button, window, closer] : {std::array{"gold_bt", "package_win8", "bt_package_close8"},
                                                 {"event_5m5d/openWin", "event_5m5d/window", "event_5m5d/closeWin"},
                                                 {"event_8m8d/openWin", "event_8m8d/window", "event_8m8d/closeWin"},
                                                 {"newyear_con/button", "newyear_con/window", "newyear_con/closeWin"},
                                                 {"open_kingcho", "img_package_windows", "close_win"}}) {
        core::opens(widget(button), widget(window));
        core::closes(widget(closer), widget(window));
    }
    // The event news is an alert of the menu: the back key closes it.
    on_click("open_popup", [popup = widget("event_popupCtler/obj_win")] {
        core::play_button_sound();
        core::buttonClick::bc->open_alert(popup);
    });
    on_click("closePopup", [popup = widget("event_popupCtler/obj_win")] {
        core::play_button_sound();
        core::buttonClick::bc->close_alert(popup);
    });
    on_click("bojoNotShow/bt3", [this, list] {
        core::play_button_sound();
        list.hide();
        support_units_wanted();
    });
    for (int idx = 0; idx < std::ssize(holiday_pages); ++idx) {
        on_click(fmt::format("tab_click({})", idx), &Offers::tab_click, idx);
    }
    sell_packages();
}

void Offers::start() {
    keys::package_1225_9_cnt.init();
    for (const HolidayPage& page : holiday_pages) page.count.init();
    tab_click(0);

    // Conditions are plain function pointers, so a lambda passed here must not capture. The
    // entry's widget is looked up once and kept by the watcher.
    const auto offer_while = [this](std::string_view name, bool (*on_sale)()) {
        watch(on_sale, [on_sale, entry = widget(name)] { entry.set_visible(on_sale()); });
    };
    offer_while("bojoNotShow", lacks_a_support_unit);
    offer_while("win_offers/newyear_con", [] { return keys::package_1225_9_cnt.get() < 1; });
    offer_while("gold_offer", [] { return !keys::isBuyed_pack_gold2.exists(); });
}

void Offers::sell_packages() {
    for (const Package& package : packages) {
        core::sell(widget(package.button), package.product);
        widget(fmt::format("{}_goods", package.button))
            .set_text(core::goods_text(package.product).append(package.perk));
    }
}

// Redraws both tabs, not just the chosen one, which also clears the old mark. The count labels are
// written here alone, so they show the counts as of the last tab click.
void Offers::tab_click(int idx) {
    for (int i = 0; i < std::ssize(holiday_pages); ++i) {
        const HolidayPage& page = holiday_pages[i];
        widget(page.page).set_visible(i == idx);
        widget(page.count_label).set_text(fmt::format("({}/{})", page.count.get(), holiday_limit));
        widget(fmt::format("tab_click({})", i)).set("chosen", i == idx);
    }
}

}  // namespace menu
