/*
 * Carries the player from a menu into the other modes and to the two outside links. An entry first
 * passes require_network, then usually ends in leave(), which stops the music, lets the derived
 * menu react through leaving_for and loads the scene. The arena alone waits for a server reply and
 * costs a key. Questions share one alert, and chkMenuBt remembers what its OK button is to open.
 */
#include "core/mode_menu.h"

#include "core/events.h"
#include "core/request.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "player/keys.h"
#include "services/device.h"
#include "services/settings.h"

namespace core {
namespace {

enum Link : int { store_page = 1, forum_page = 2 };

}  // namespace

// The music name is kept as a view, so the text behind it must outlive the menu.
ModeMenu::ModeMenu(engine::Widget root, std::string_view music) : Controller(root), music_(music) {
    on_click(alert.ok(), &ModeMenu::alertOkBtClicked);
    close_with("alertMessage_cancleBt", alert.window());
    close_with("alertMessage_okBt2", alert2.window());
    close_with("alertMessage_rec_okBt", alertMessage_rec_window);
    close_with("close_dunMenu", win_dun_menu);
    close_with("close_mode6", gameMode6_mode);
    on_click("mode6_click", [this] {
        play_button_sound();
        gameMode6_mode.set_visible(!gameMode6_mode.visible());
    });
    // The opening buttons count from 1, the entries and windows from 0: bt_gameMode6_1 opens
    // win_gameMode6[0], whose entry button calls mode6_entry(0). As mode6_sel is virtual, the
    // member pointer still reaches a derived menu's override.
    for (int idx = 0; idx < 3; ++idx) {
        on_click(fmt::format("bt_gameMode6_{}", idx + 1), &ModeMenu::mode6_sel, idx);
        on_click(fmt::format("mode6_entry({})", idx), &ModeMenu::mode6_entry, idx);
        close_with(fmt::format("mode6_cancle({})", idx), win_gameMode6[idx]);
    }
    offer("mode6_click", scenes::damage_contest);
}

void ModeMenu::enter_arena() {
    // A second check under way would spend a second key.
    if (time_check_.running() || !require_network()) return;
    userTracking();
    // Keeping the routine here is what lets the guard above see that a check is still running.
    time_check_ = checkPvpTime();
}

void ModeMenu::enter_tower() {
    if (!require_network()) return;
    engine::log("벨코르의탑 입장");
    leave(scenes::tower_menu);
}

// Does not go through leave(), which would stop the music in every case; leaving_for is therefore
// not called on this way out.
void ModeMenu::enter_dungeons(int menu_scene) {
    if (!require_network()) return;
    events().hide_banner();
    play_button_sound();
    // The dungeon menus have the hub's music, so that one plays on.
    if (music_ != hub_music) SoundManager::StopSound(music_);
    engine::load_scene(menu_scene);
}

void ModeMenu::open_dunMenu() {
    play_button_sound();
    win_dun_menu.show();
}

void ModeMenu::mode6_sel(int idx) {
    play_button_sound();
    win_gameMode6.at(idx).show();
}

void ModeMenu::menu_click(int idx) {
    play_button_sound();
    if (idx == store_page) {
        ask(idx,
            "소중한 리뷰하나는 개발자에게 큰힘이 됩니다.\n리뷰를 달면 유저분께도 좋은일이 생길것 같습니다.\n"
            "Play Store 마켓으로 이동하시겠습니까??");
    } else if (idx == forum_page) {
        ask(idx, "벨코르 키우기 공식카페에서 유저들과 소통해보세요.\n벨코르 키우기 공식카페로 이동하시겠습니까??");
    }
}

void ModeMenu::open_rec_window() {
    play_button_sound();
    alertMessage_rec_window.show();
}

// Does the whole refusal itself, with sound, log and the derived menu's message, so a caller only
// has to return on false.
bool ModeMenu::require_network(bool for_contest) {
    if (online()) return true;
    play_alert_sound();
    engine::log("{}", no_network_text);
    refuse_offline(for_contest);
    return false;
}

// The link is stored with every question, so OK cannot act on the link of an earlier one.
void ModeMenu::ask(int link, std::string_view question) {
    chkMenuBt = link;
    alert.show(question);
}

void ModeMenu::offer(std::string_view button, int scene) {
    widget(button).set_visible(engine::Runtime::current().has_scene(scene));
}

// The server answers "1" during the weekly reset and "0" when the arena is open; anything else, a
// missing reply included, counts as a server problem. The key is taken only after every refusal
// has been ruled out, so a refused player keeps it. With one key left the player enters and has 0;
// the next try is refused.
engine::Routine ModeMenu::checkPvpTime() {
    const auto reply = co_await Request("pvp_timeChk.php").id().send();
    if (reply == "1") co_return refuse_arena("금요일 23:30 ~ 24:00은 PVP초기화 및 점검시간입니다.");
    if (reply != "0") co_return refuse_arena("현재 서버부하 및 문제로 일시적으로 접속이 불가합니다.");

    if (keys::pvp_key.get() < 1) {
        play_alert_sound();
        co_return refuse_without_key();
    }
    keys::pvp_key.take(1);
    leave(scenes::arena);
}

// Index 0 leads to no scene: it gives the alert sound, writes a log line and needs no network.
// Index 1 enters the damage contest, 2 the tank contest.
void ModeMenu::mode6_entry(int idx) {
    if (idx == 0) {
        play_alert_sound();
        return engine::log("mode6 - 3 입장");
    }
    if (!require_network(true)) return;
    events().hide_banner();
    leave(idx == 1 ? scenes::damage_contest : scenes::tank_contest);
    engine::log("mode6 - {} 입장", idx);
}

void ModeMenu::alertOkBtClicked() {
    play_button_sound();
    if (chkMenuBt == forum_page) {
        // Only a count of exactly 4 goes back to 0 when the forum is opened; a count of 3, say,
        // stays.
        for (const int reward : {3, 4}) {
            if (keys::forum_cnt(reward).get() == 4) keys::forum_cnt(reward).set(0);
        }
        services::device().open_link(services::settings().forum_page);
    } else if (chkMenuBt == store_page) {
        services::device().open_link(services::settings().store_page);
    }
    alert.hide();
}

void ModeMenu::leave(int scene) {
    play_button_sound();
    SoundManager::StopSound(music_);
    leaving_for(scene);
    engine::load_scene(scene);
}

void ModeMenu::close_with(std::string_view button, engine::Widget window) {
    on_click(button, [window] {
        play_button_sound();
        window.hide();
    });
}

}  // namespace core
