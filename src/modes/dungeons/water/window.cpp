/*
 * Wires up the water dungeon's window and starts a fight from it. The constructor connects the
 * windows with their buttons, fills in the stages and the help, and sets watches that keep the
 * card and the counts in step with the store. A click on a stage goes to startDun3_mode, which
 * takes the ticket, stores the stage and changes the scene. Spirits still owed from an earlier
 * batch are drawn in start, by a loop that ends when draws_owed has come down to 0.
 */
#include "modes/dungeons/water/window.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/scenes.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "core/window_buttons.h"
#include "engine/runtime.h"
#include "modes/dungeons/daily_tickets.h"
#include "modes/dungeons/water/bosses.h"
#include "modes/dungeons/water/draw.h"
#include "modes/dungeons/water/spirits.h"
#include "player/keys.h"

namespace water {
namespace {

// Names of widgets. The window and its opener are looked up from the controller, the closer inside
// the window itself.
struct SubWindow {
    std::string_view window;
    std::string_view opener;
    std::string_view closer;
};

constexpr SubWindow sub_windows[] = {
    {"win_dun3_qus1", "openWindow_dun3_qus1", "closeWindow_dun3_qus1"},
    {"win_dun3_qus_ticket", "openWindow_dun3_qus_ticket", "closeWindow_dun3_qus_ticket"},
    {"win_dun3_qus_rule", "openWindow_dun3_qus_rule", "closeWindow_dun3_qus_rule"},
    {"win_dun3_garchar", "openWindow_dun3_garchar", "closeWindow_dun3_garchar"},
    {"win_dun3_item_list", "openWin_dun3_item_list", "closeWin_dun3_item_list"},
    {"win_dun3_item_list_help", "openWin_dun3_item_list_help", "closeWin_dun3_item_list_help"},
};

void startDun3_mode(int idx) {
    const auto tickets = keys::dungeon_ticket(element);
    // Without a ticket there is just the alert sound: the music plays on and nothing is stored.
    if (tickets.get() < 1) return core::play_alert_sound();
    core::play_button_sound();
    core::SoundManager::StopSound(core::hub_music);
    // Nothing is handed to load_scene but the scene, so the choice has to be in the store before
    // the change.
    keys::dun3_stage_step.set(idx);
    // This pays for the first fight. The fight scene takes a ticket for a retry only.
    tickets.take(1);
    engine::load_scene(core::scenes::water_dungeon);
}

std::string reward_text(const Stage& stage) {
    return fmt::format("{}~{}", base::with_commas(stage.fewest_stones), base::with_commas(stage.most_stones));
}

}  // namespace

void wire_window(const engine::Widget& window, const engine::Widget& opener, std::string_view closer) {
    core::opens(opener, window);
    core::closes(window.child(closer), window);
}

new_dungen_menu_con::new_dungen_menu_con(engine::Widget root, const engine::Widget& opener) : Controller(root) {
    wire_window(widget("win_dun3"), opener, "closeWindow_dun3");
    // A second handler on the same opener: it recounts the best spirit when the window is opened,
    // and the card's watch picks up the result.
    on_click(opener, calcMydun3Effect);
    for (const SubWindow& sub : sub_windows) wire_window(widget(sub.window), widget(sub.opener), sub.closer);
    set_up_stages();
    write_help();

    const dungeons::TicketDesk desk{widget("bt_get_ticket2"), widget("win_quesbox_ticket2"),
                                    widget("txt_quesbox_ticket2")};
    // The desk is a local of the constructor, so the callback keeps its own copy.
    on_click(desk.button, [this, desk] { dungeons::getTicket(*this, dungeons::element_tickets(element), desk); });
    core::bt_open_close(desk.popup, {}, widget("closeWin_getTicket"));

    setDun3EffString(*this, widget("win_dun3"));
    watch(keys::dungeon_ticket(element), [line = widget("txt_dun3_ticket")] {
        line.set_text(fmt::format("물의던전 티켓 : {}장", keys::dungeon_ticket(element).get()));
    });
    watch(keys::dungeon_stone(element), [line = widget("txt_dun3_stone")] {
        line.set_text(fmt::format("물의 제련석 : {}개", keys::dungeon_stone(element).get()));
    });
}

// A game that was killed in the middle of a batch still owes the rest of it.
void new_dungen_menu_con::start() {
    while (draws_owed() > 0) draw_owed_spirit();
}

void new_dungen_menu_con::set_up_stages() {
    for (int idx = 0; idx < stage_count; ++idx) {
        // The widget's name contains the index as text, for example "startDun3_mode(0)", and has
        // to match the layout exactly.
        const engine::Widget button = widget(fmt::format("startDun3_mode({})", idx));
        button.set("caption", stage(idx).name);
        button.set("price", reward_text(stage(idx)));
        on_click(button, [idx] { startDun3_mode(idx); });
        // The division gives the stages of one boss the same picture widget. It is set once for
        // each of them, and the last one's picture stays.
        widget(fmt::format("boss_picture[{}]", idx / stages_per_boss)).set_image(spr_monster(idx));
    }
}

// The pages that quote the tables.
void new_dungen_menu_con::write_help() const {
    // The seconds, the ticket chance and the stone factor come from the constants, so the page
    // follows when they change. The package's 100% and the one ticket per fight are written out in
    // the text and have to be changed by hand.
    widget("win_dun3_qus_rule")
        .set_text(fmt::format("● {}초 안에 보스를 쓰러뜨리면 물의 제련석을 얻습니다.\n"
                              "● 화살은 자동으로 나가며, 한 판에 티켓 1장이 듭니다.\n"
                              "● 어려움과 지옥에서는 {}% 확률로 물의 정령 뽑기권도 얻습니다.\n"
                              "● 자동이 켜져 있으면 <color=#FFE45C>실패해도 티켓을 써서</color> 다시 도전합니다.\n"
                              "● 물의던전 패키지: 제련석 {}배, 뽑기권 확률 100%",
                              fight_seconds, getTicketPersent, package_stone_factor));
    // The promise that a merge never fails and takes as many as it can describes merge_spirits, so
    // the two have to change together.
    widget("win_dun3_item_list_help")
        .set_text(fmt::format("● 같은 등급의 정령 {}개를 합성하면 다음 등급 1개가 됩니다.\n"
                              "● 합성은 실패하지 않으며, 가능한 만큼 한 번에 합성합니다.\n"
                              "● 가장 높은 등급 하나의 효과만 적용됩니다.\n"
                              "● 최고 등급: <color=#FFE45C>{} ({})</color>",
                              spirits_per_merge, spirit_name(top_grade), spirit_bonus_text(top_grade)));
}

}  // namespace water
