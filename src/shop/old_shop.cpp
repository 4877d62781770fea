/*
 * Fills a shelf with product cards from a table of button names, wires the popups of past offers
 * and keeps a row of buttons in step with the banner and with what the player owns. The
 * constructor does the one-time work first and then registers a watch, whose tuple holds the state
 * that the layout reads. A second, independent controller shows and hides one widget from several
 * openers.
 */
#include "shop/old_shop.h"

#include <fmt/core.h>

#include "core/alert_box.h"
#include "core/game_system.h"
#include "core/scenes.h"
#include "core/small_objects.h"
#include "engine/runtime.h"
#include "shop/event_windows.h"
#include "shop/keys.h"
#include "shop/shelf.h"

namespace shop {
namespace {

// Buttons whose names count from 1 through their products.
struct ButtonRow {
    // The braces take the product's position in the row. A name without them ignores the number,
    // so such a row can hold just one id.
    const char* buttons;
    // Order matters: girl1 is third in its row and so belongs to buyBt_tab2_3_button3.
    std::vector<std::string> ids;
};

// A product may stand in more than one row: package_119000 gets two cards, one for each of its
// buttons.
const ButtonRow button_rows[] = {
    {"buyBt_tab2_1_button{}",
     {"diamond_1000", "diamond_2300", "diamond_5000", "diamond_10000", "diamond_20000", "diamond_50000",
      "diamond_100000", "diamond_250000"}},
    {"buyBt_tab2_2_button{}", {"portion_1", "portion_2", "portion_3"}},
    {"buyBt_tab2_3_button{}", {"assistant_tank", "assistant_fly", "girl1", "girl2"}},
    {"buyBt_tab2_4_button{}", {"package_119000"}},
    {"buyBt_package1_bt", {"package_119000"}},
    {"buyBt_package2_bt", {"package_girl"}},
    {"buyBt_package2_bt{}", {"package_starter", "package_engence", "package_special"}},
    {"buyBt_package3_bt{}", {"package_autoclick", "package_speedenhence"}},
    {"buyBt_package4_bt{}", {"package_noads1", "package_noads2"}},
    {"package_arti_buyBt{}", {"package_art_c", "package_art_b", "package_art_a", "package_art_s", "package_art_ss"}},
    {"buyBt_package6_bt{}", {"package_pvp1", "package_pvp2"}},
    {"buyBt_package7_bt{}", {"package_cs_event1_2", "package_cs_event2"}},
    {"buyBt_package8_bt{}", {"package_gold1", "package_gold2"}},
    {"buyBt_tab4_1_button{}", {"key_650", "key_4200"}},
    {"buyBt_tab4_2_button{}", {"enhence_dia_1", "enhence_dia_2", "enhence_dia_3"}},
    {"buyBt_tab4_3_button{}", {"rev_dia_1", "rev_dia_2", "rev_dia_3"}},
};

}  // namespace

OldShop::OldShop(engine::Widget root) : Controller(root) {
    stock_shelf();
    wire_past_offers();
    on_click("bt_home", [] { engine::load_scene(core::scenes::hub); });
    // Anything more that lay_out comes to read belongs in this tuple too, or a change in it alone
    // would go unnoticed.
    watch([] { return std::tuple(core::has_banner(), keys::isBuyed_noads(2).exists(), keys::isBuyed_pvp(2).exists()); },
          [this] { lay_out(); });
}

void OldShop::stock_shelf() {
    std::vector<Card> cards;
    for (const ButtonRow& row : button_rows) {
        for (int number = 1; const std::string& id : row.ids) {
            // The names come from a table at run time, so fmt::runtime is needed to get past the
            // compile-time format check. The number starts again at 1 for each row.
            cards.push_back(
                product_card(*inappDontDes::i_Instance.get(), id, fmt::format(fmt::runtime(row.buttons), number++)));
        }
    }
    const core::AlertBox alert(root());
    core::bt_open_close(alert.window(), {}, alert.ok());
    // This button follows the three portions in the same tab but has no product behind it. The
    // handler holds its own copy of the alert, because the local one is gone when stock_shelf
    // returns.
    cards.push_back(not_updated_card("buyBt_tab2_2_button4", [alert] { alert.refuse(not_updated_text); }));
    stock(widget("shelf"), cards);
}

void OldShop::wire_past_offers() {
    struct Popup {
        const char* window;
        const char* open;
        const char* close;
    };
    for (const Popup& popup : {Popup{"isFullBuy2/window", "isFullBuy2/button2", "isFullBuy2/closeWin"},
                               Popup{"crispack_open/window", "crispack_open/openWin", "crispack_open/closeWin"},
                               Popup{"package_win1", "bt_package1", "bt_package_close"},
                               Popup{"package_win2", "bt_package2", "bt_package_close2"}}) {
        sounding_switch(widget(popup.open), widget(popup.window), true);
        sounding_switch(widget(popup.close), widget(popup.window), false);
    }

    core::bt_open_close(widget("isFullBuy/window"), widget("isFullBuy/openWin"), widget("isFullBuy/closeWin"));
    // Exactly one of obj_bt and obj_bt2 is visible. The count is read once, during construction,
    // as the watch does not cover it.
    const bool sold_out = keys::event_8m15d1_cnt.get() >= 1;
    widget("obj_bt").set_visible(!sold_out);
    widget("obj_bt2").set_visible(sold_out);
    on_click("obj_bt", [] { InAppPurchaser::i_Instance->buy("package_event_815a1"); });

    keys::package_1201_cnt.init();
    widget("txt_buy_cnt").set_text(counter_text({"", keys::package_1201_cnt, 3}));
}

void OldShop::lay_out() {
    // Owning the product is not enough: the banner must also be gone before gold_bt takes the
    // place of noads_bt.
    const bool no_ads = !core::has_banner() && keys::isBuyed_noads(2).exists();
    widget("noads_bt").set_visible(!no_ads);
    widget("gold_bt").set_visible(no_ads);
    // Places run from left to right, so moveObj_p1 lands at -561 and moveObj_p4 at -111. A banner
    // shifts the whole row by 90, from -412 to -502.
    for (int place = 1; const float x : {-561.0f, -413.0f, -262.0f, -111.0f}) {
        widget(fmt::format("moveObj_p{}", place++)).set_position({x, core::has_banner() ? -502.0f : -412.0f});
    }
    widget("moveObj_p4").set_visible(!keys::isBuyed_pvp(2).exists());
}

inappControler::inappControler(engine::Widget root) : Controller(root) {
    for (const char* opener :
         {"onInapp", "noads_bt", "gold_bt", "moveObj_p1", "moveObj_p2", "moveObj_p3", "moveObj_p4"})
        on_click(opener, &inappControler::onInapp);
    on_click("offInapp", &inappControler::offInapp);
}

}  // namespace shop
