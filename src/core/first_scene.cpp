/*
 * Asks the server two questions and acts when the replies come: the newest version decides between
 * the update window and leading on, and the event line is stored in keys that the play scene reads
 * too. Both are asked at the start and again on a tap, but only while online. A second controller
 * follows the connection and shows the buttons that fit it.
 */
#include "core/first_scene.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/text.h"
#include "core/request.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "core/start_up.h"
#include "engine/runtime.h"
#include "player/keys.h"
#include "services/analytics.h"
#include "services/device.h"
#include "services/settings.h"

namespace core {
namespace {

// What the server says of the 1+1 event.
struct EventNews {
    bool running;
    // Trimmed, and empty while no event runs.
    std::string text;
};

// "0" while no event runs, or else the short line that its marks show, such as "~1/31". Anything else says nothing,
// and the event doubles paid goods: an error page, a reply meant for another request (a number, "true" or "false",
// a list of fields), or text that the mark has no room for.
std::optional<EventNews> read_event_reply(const engine::Reply& reply) {
    constexpr int longest = 20;
    if (!reply) return std::nullopt;
    const std::string_view text = base::trim(*reply);
    if (text == "0") return EventNews{.running = false, .text = {}};
    // The cast matters where char is signed: the bytes of a Korean letter would be negative there
    // and pass for control characters.
    const auto is_control = [](char letter) { return static_cast<unsigned char>(letter) < ' ' || letter == '\x7f'; };
    // "~1/31" passes, with five characters, no barred mark and no reading as a number. "12", "a,b"
    // and "<html>" do not.
    if (text.empty() || base::character_count(text) > longest || std::ranges::any_of(text, is_control) ||
        text.find_first_of("<>,") != std::string_view::npos || base::parse<double>(text) || text == "true" ||
        text == "false") {
        return std::nullopt;
    }
    return EventNews{.running = true, .text = std::string(text)};
}

}  // namespace

FirstScene::FirstScene(engine::Widget root) : Controller(root) {
    services::analytics().start_tracking();
    on_click("obj_bg", &FirstScene::goto_nextScene);
    on_click("bt_start", &FirstScene::goto_nextScene);
    on_click("inter_chk_okBt", &FirstScene::check_internet_status);
    on_click("inter_update_okBt", &FirstScene::newVersionUpdate);
    on_click("bt_alertOK_global", [] { services::device().open_link(services::settings().second_store_page); });
    on_click("bt_alertNO_global", [this] { win_alert_global.hide(); });
}

void FirstScene::start() {
    run_start_up();
    services::device().keep_screen_awake();
    keys::isBgmOn.get() == "true" ? SoundManager::SoundAllOn() : SoundManager::SoundAllMute();
    SoundManager::PlaySound(hub_music);
    widget("txt_version").set_text("Ver " + std::to_string(nowStoreVer));
    // Without a network neither question is asked here. The player's next tap asks again, though
    // check_internet_status asks for the version only.
    if (!online()) return;
    chkStoreVersion(false);
    isEventNow();
}

// The tap itself loads nothing. The scene changes inside chkStoreVersion(true) once its reply is
// in, and the title stays if that reply is unusable or names a newer version.
void FirstScene::goto_nextScene() {
    if (!online()) return;
    chkStoreVersion(true);
    play_button_sound();
    chkStoreVersion(false);
    isEventNow();
}

void FirstScene::check_internet_status() {
    if (!online()) return play_alert_sound();
    play_button_sound();
    chkStoreVersion(false);
}

void FirstScene::newVersionUpdate() {
    play_button_sound();
    services::device().open_link(services::settings().store_page);
}

engine::Routine FirstScene::chkStoreVersion(bool lead_on) {
    const auto reply = co_await Request("quorvel_chk_store_version.php").send();
    // A failed request and a reply that is no number end alike: the no-server text shows, and the
    // update window stays as it was.
    const auto newest = base::parse<int>(reply.value_or(""));
    widget("txt_no_server").set_visible(!newest);
    if (!newest) co_return;
    // With nowStoreVer at 41, a reply of 42 opens the update window, while 41 or 40 hides it.
    const bool outdated = nowStoreVer < *newest;
    inter_update_window.set_visible(outdated);
    // Only the existence of isLogined counts here, not its value.
    if (lead_on && !outdated) engine::load_scene(keys::isLogined.exists() ? scenes::hub : scenes::registration);
}

engine::Routine FirstScene::isEventNow() {
    const engine::Reply reply = co_await Request("quorvel_chk_event.php").send();
    const auto news = read_event_reply(reply);
    // Without a usable reply the stored event state stands, so a bad connection neither starts nor
    // ends an event.
    if (!news) co_return;
    keys::isEvent_1p1.set(news->running ? 1 : 0);
    txt_Event_1p1.set_visible(news->running);
    // isEvent_per keeps the text of the last event here, so isEvent_1p1 must be read first to know
    // whether it still holds.
    if (!news->running) co_return;
    txt_Event_1p1.set_text(news->text);
    keys::isEvent_per.set(news->text);
}

fs_internet_chk::fs_internet_chk(engine::Widget root) : Controller(root) {
    on_click("bt_nointernet", play_alert_sound);
}

void fs_internet_chk::start() {
    watch(online, [this] {
        widget("bt_start").set_visible(online());
        widget("bt_nointernet").set_visible(!online());
        widget("inter_chk_okBt").set_visible(!online());
    });
}

}  // namespace core
