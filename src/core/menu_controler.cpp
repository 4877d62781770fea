/*
 * Adds the play scene's own buttons and answers to ModeMenu: refusals appear as messages, and the
 * arena and the tower have their mode stored on the way out. A second controller switches between
 * modes 1 and 2 by storing the choice and going through the loading scene, so the play scene is
 * built anew.
 */
#include "core/menu_controler.h"

#include "core/request.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "player/mode.h"
#include "services/device.h"
#include "services/settings.h"

namespace core {

menu_controler::menu_controler(engine::Widget root) : ModeMenu(root, play_music) {
    on_click(scene().widget("open_menuWin"), [this] { win_menu.show(); });
    on_click("close_menuWin", [this] { win_menu.hide(); });
    on_click("pvp_mode", &menu_controler::enter_arena);
    on_click("top_mode", &menu_controler::enter_tower);
    on_click("dungeon_mode", [this] {
        if (require_network()) open_dunMenu();
    });
    on_click("dungeon_mode1", &menu_controler::enter_dungeons, scenes::element_dungeon_menu);
    on_click("dungeon_mode2", &menu_controler::enter_dungeons, scenes::beginner_dungeon_menu);
    on_click("menu_click(1)", &menu_controler::menu_click, 1);
    on_click("saveBtClick", &menu_controler::open_rec_window);
    on_click("moveCafe", &menu_controler::moveCafe);
    on_click("menuScene", &menu_controler::menuScene);

    offer("pvp_mode", scenes::arena);
    offer("top_mode", scenes::tower_menu);
    offer("dungeon_mode1", scenes::element_dungeon_menu);
    offer("dungeon_mode2", scenes::beginner_dungeon_menu);
}

void menu_controler::refuse_offline(bool for_contest) {
    // A refusal for a contest passes without a message.
    if (!for_contest) show_message(no_network_text);
}

void menu_controler::refuse_arena(std::string_view reason) {
    show_message(reason);
}

void menu_controler::leaving_for(int scene) {
    // Other scenes, such as the two dungeon menus, leave the stored mode as it is.
    if (scene == scenes::arena) player::set_mode(player::Mode::arena);
    if (scene == scenes::tower_menu) player::set_mode(player::Mode::tower);
}

void menu_controler::mode6_sel(int idx) {
    // The hiding comes before the base's part; afterwards it would also hide a window that the
    // base had just opened.
    for (const engine::Widget& window : win_gameMode6) window.hide();
    ModeMenu::mode6_sel(idx);
}

void menu_controler::moveCafe() {
    play_button_sound();
    services::device().open_link(services::settings().forum_page);
}

void menu_controler::menuScene() {
    play_button_sound();
    SoundManager::StopSound(play_music);
    engine::load_scene(scenes::hub);
}

mode_controler::mode_controler(engine::Widget root) : Controller(root) {
    on_click("setMode(1)", [] { setMode(1); });
    on_click("setMode(2)", [] { setMode(2); });
    // One of the two buttons shows at a time: setMode(1) in the gold_target mode, and setMode(2)
    // in all others.
    widget("setMode(1)").set_visible(player::mode() == player::Mode::gold_target);
    widget("setMode(2)").set_visible(player::mode() != player::Mode::gold_target);
}

void mode_controler::setMode(int idx) {
    // Mode{idx} would turn any int into a mode, so the range is checked first. Another idx keeps
    // the stored mode but still loads the scene.
    if (idx == 1 || idx == 2) player::set_mode(player::Mode{idx});
    engine::load_scene(scenes::loading);
}

}  // namespace core
