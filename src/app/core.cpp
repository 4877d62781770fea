/*
 * Builds the scenes that the other features extend: title, registration, hub and play, along with
 * the relays between scenes and the notices that lie in the overlay. Other features look up its
 * widgets and controllers by name or type, so core has to be assembled before them. Renaming a
 * widget or leaving out a controller here can therefore break a builder elsewhere.
 */
#include "app/assembly.h"
#include "core/button_click.h"
#include "core/first_scene.h"
#include "core/game_system.h"
#include "core/get_money.h"
#include "core/hero_look.h"
#include "core/menu_controler.h"
#include "core/menu_scene.h"
#include "core/page_move.h"
#include "core/refusal_notice.h"
#include "core/registration.h"
#include "core/relays.h"
#include "core/save_notice.h"
#include "core/scenes.h"
#include "core/small_objects.h"
#include "services/link_notice.h"
#include "services/platform.h"

namespace app {
namespace {

using namespace core;
using engine::Scene;
using engine::Widget;

void add_village(Scene& scene) {
    scene.add_sprite({.image = "background/village", .layer = -100});
}

void title(Scene& scene) {
    add_village(scene);
    scene.add_sprite({.image = hero_image(player::hero_job()), .height = 360, .at = {-6.6f, -2.3f}});
    scene.add_sprite({.image = "target/board", .height = 330, .at = {7, -2.5f}});
    scene.add_sprite({.image = "fx/trail?color=#ffe45c", .height = 40, .at = {-0.9f, -1.9f}});
    scene.add_sprite({.image = "arrow", .height = 38, .at = {0.9f, -1.9f}});
    const Widget root = scene.mount("core/TitleScene.qml");
    scene.add<FirstScene>(root);
    scene.add<fs_internet_chk>(root.child("fs_internet_chk"));
}

// Both registration scenes share one layout and differ only in the controller that drives it,
// LoadingScene or getRank.
template <class Screen>
void registration(Scene& scene) {
    add_village(scene);
    scene.add<Screen>(scene.mount("core/RegistrationScene.qml"));
}

void hub(Scene& scene) {
    add_village(scene);
    const Widget root = scene.mount("core/HubScene.qml");
    // Over every window of every feature, as in the other scenes.
    scene.mount("core/ExitPopup.qml");
    auto& menu = scene.add<MenuScene>(root, scene.mount("core/HubWallet.qml"));
    // The sprite starts without an image; the watch below sets it and follows the job when that
    // changes.
    const engine::Sprite hero = scene.add_sprite({.at = {-6.3f, -0.7f}});
    menu.watch(player::hero_job, [hero] { hero.set_image(hero_image(player::hero_job())); });
    scene.add<is_newUsr>(root.child("is_newUsr"));
    scene.add<pageMove>(root.child("pageMove"), 4);
    // The empty argument stands where an opening button could go, so only the closing button is
    // wired here.
    bt_open_close(root.child("win_sub4"), {}, root.child("win_sub4/close_window"));
    root.child("bt_sub1_recBt").on_click(go_recgame_rink);
}

void play(Scene& scene) {
    const Widget hud = scene.mount("core/PlayScene.qml");
    scene.mount("core/WalletBar.qml");
    scene.mount("core/ExitPopup.qml");
    setLanguage(hud);
    scene.add<GameSystem>(hud);
    // Equipment, settings, shop and ads call buttonClick::bc while they build this same scene, so
    // it must be there before their builders run.
    scene.add<buttonClick>(scene.mount("core/MenuAlerts.qml"));
    scene.add<mode_controler>(hud.child("mode_controler"));
    scene.add<menu_controler>(scene.mount("core/SideMenu.qml"));
    scene.add<get_money>(scene.mount("core/GoldBarWindow.qml"));
}

// Makes a builder that keeps its own copy of the target, so one function serves several scenes.
// From empty_relay the way leads to spare and from there to the hub, which takes two relays.
engine::Runtime::Builder relay_to(int next) {
    return [next](Scene& scene) { scene.add<Relay>(scene.mount("core/RelayScene.qml"), next); };
}

}  // namespace

void assemble_core(engine::Runtime& game) {
    game.add_to_overlay([](Scene& overlay) {
        overlay.add<SaveNotice>(overlay.mount("core/SaveNotice.qml"));
        overlay.add<services::LinkNotice>(overlay.mount("services/LinkNotice.qml"),
                                          services::Platform::current().device);
    });
    // In each scene that has no bottom menu, so that a refusal closes with the window whose button asked.
    for (int scene = scenes::title; scene <= scenes::gm_attacker; ++scene) {
        // The loop relies on the scene numbers being consecutive from title to gm_attacker, both
        // included. A scene numbered outside that range gets no refusal notice.
        if (scene == scenes::play) continue;
        game.add_to_scene(scene, [](Scene& each) { each.add<RefusalNotice>(each.mount("core/RefusalNotice.qml")); });
    }
    game.add_to_scene(scenes::title, title);
    game.add_to_scene(scenes::registration, registration<LoadingScene>);
    game.add_to_scene(scenes::old_registration, registration<getRank>);
    game.add_to_scene(scenes::hub, hub);
    game.add_to_scene(scenes::play, play);
    game.add_to_scene(scenes::loading, relay_to(scenes::play));
    game.add_to_scene(scenes::empty_relay, relay_to(scenes::spare));
    game.add_to_scene(scenes::spare, relay_to(scenes::hub));
    game.add_to_scene(scenes::optimise_relay,
                      [](Scene& scene) { scene.add<OptimScene>(scene.mount("core/RelayScene.qml")); });
}

}  // namespace app
