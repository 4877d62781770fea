/*
 * Sets up the purchasers in the overlay and the shop windows in the play, hub and old shop scenes.
 * A purchase is asked for through core::events(), carried out by InAppPurchaser and followed by
 * take_effect. The purchasers outlast the scenes, so what a scene connects to them needs a
 * lifetime of its own. The jumps from other windows rely on growth and menu controllers, which
 * must be added before shop_jumps runs.
 */
#include "app/assembly.h"
#include "core/button_click.h"
#include "core/events.h"
#include "core/game_system.h"
#include "core/scenes.h"
#include "growth/upgrades/upgrade_rows.h"
#include "menu/offers.h"
#include "modes/gold_target/fever.h"
#include "player/keys.h"
#include "shop/currency_shop.h"
#include "shop/event_windows.h"
#include "shop/goods_text.h"
#include "shop/old_shop.h"
#include "shop/package_shop.h"

namespace app {
namespace {

using namespace shop;
using core::buttonClick;
using engine::Scene;
using engine::Widget;

// What a purchase does beyond writing the store.
void take_effect(const std::string& id) {
    // Runs after any purchase, as several products may take the banner away; it asks for the
    // present state and not for the id.
    if (!core::has_banner()) core::events().hide_banner();
    // The fever controller may be absent, as a purchase can be granted outside the play scene,
    // hence the null check before the flag is set.
    if (auto* fever = gold_target::FiverTime_controler::fiver.get(); fever && id == "package_fever_inf")
        fever->isFiverTimeNow = true;
}

void purchasers(Scene& overlay) {
    const Widget root = overlay.mount("services/StoreCard.qml");
    auto& store = overlay.add<services::LocalStore>(root);
    auto& purchaser = overlay.add<InAppPurchaser>(root, store);
    purchaser.granted.connect(take_effect);
    // Both purchasers share one store and one reaction, so a product has the same effect whichever
    // of them grants it.
    overlay.add<inappDontDes>(root, store).granted.connect(take_effect);
    overlay.add<mainMenu_InApp>(root, store);

    core::events().buy_product.connect(purchaser.lifetime(),
                                       [&purchaser](const std::string& id) { purchaser.buy(id); });
    // These two are plain functions that return a text, not signals, so assigning again would
    // replace them.
    core::events().price_text = [](const std::string& id) { return InAppPurchaser::i_Instance->price_text(id); };
    core::events().goods_text = [](const std::string& id) { return summary(product(id).goods); };
}

void shops(Scene& scene) {
    auto& currency_shop = scene.add<shopControler>(scene.mount("shop/CurrencyShop.qml"));
    buttonClick::bc->add_window(7, currency_shop.root());
    auto& jumps = scene.add<moveToShopControler>(scene.widget("wallet_bar"));

    const Widget packages = scene.mount("shop/PackageShop.qml");
    scene.add<package_item>(packages, scene.widget("bt_package_shop"));
    scene.add<pacakge_controler>(packages.child("pacakge_controler"));
    auto& events = scene.add<evnet_package_ctr2>(scene.mount("shop/EventPackages.qml"));
    sounding_switch(packages.child("open_event_pack"), events.root(), true);

    const Widget notice = scene.mount("shop/DragonNotice.qml");
    // The purchaser lives in the overlay but the notice in this scene, so the connection is tied
    // to the lifetime of a controller of the scene.
    InAppPurchaser::i_Instance->dragon_full.connect(jumps.lifetime(),
                                                    [notice] { buttonClick::bc->open_alert(notice); });
    notice.child("Dragon_alertMessage_okBt").on_click([notice] { buttonClick::bc->close_alert(notice); });

    jumps.watch(keys::isBuyed_noads(3), [button = scene.widget("buyBt_package4_bt3")] {
        // The offer disappears as soon as the key exists, whatever its value.
        button.set_visible(!keys::isBuyed_noads(3).exists());
    });
}

// The other windows' ways into the currency shop.
void shop_jumps(Scene& scene) {
    auto& jumps = scene.get<moveToShopControler>();
    auto& currency_shop = scene.get<shopControler>();
    // Sends the player to the goods that an upgrade was short of: a lack of gold opens the gold
    // tab. With nothing lacking, the shop simply opens without choosing a tab. The switch has no
    // default, so a compiler can warn about a new Lack that is not handled.
    scene.get<growth::GameUpgradeTab1>().open_shop.connect([&jumps, &currency_shop](growth::Lack lack) {
        switch (lack) {
            case growth::Lack::gold: return jumps.setMoneyMoveTab();
            case growth::Lack::diamonds: return jumps.setDiaMoveTab();
            case growth::Lack::enhancement_stones: return jumps.setEngenceMoveTab();
            case growth::Lack::evolution_stones: return jumps.setRevMoveTab();
            case growth::Lack::none: return currency_shop.root().show();
        }
    });
    scene.get<menu::Offers>().support_units_wanted.connect(
        [&currency_shop] { currency_shop.open_at(pages::store_assistants); });
}

void dragon_offer(Scene& scene) {
    // The button is mounted inside the hub's MenuScene widget, so core must have built the hub
    // before.
    const Widget opener = scene.mount("shop/DragonOfferButton.qml", scene.widget("MenuScene"));
    scene.add<draonshopClick>(scene.mount("shop/DragonOffer.qml"), opener);
}

void old_shop(Scene& scene) {
    scene.add_sprite({.image = "background/village", .layer = -100});
    const Widget root = scene.mount("shop/OldShop.qml");
    scene.add<OldShop>(root);
    scene.add<inappControler>(root);
    // The old shop shows the same event layout as the play scene, but with a controller of its
    // own.
    auto& events = scene.add<evnet_package_ctr>(scene.mount("shop/EventPackages.qml"));
    sounding_switch(root.child("open_event_pack"), events.root(), true);
}

}  // namespace

void assemble_shop(engine::Runtime& game) {
    game.add_to_overlay(purchasers);
    game.add_to_scene(core::scenes::play, shops);
    // Registered after shops, because it looks up the two controllers that shops adds.
    game.add_to_scene(core::scenes::play, shop_jumps);
    game.add_to_scene(core::scenes::hub, dragon_offer);
    game.add_to_scene(core::scenes::old_shop, old_shop);
}

}  // namespace app
