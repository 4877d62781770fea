#include "core/first_scene.h"

#include <cctype>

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

// What a proxy, a hotspot's login or a broken server sends in place of the reply.
bool is_web_page(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text.find("<html") != std::string::npos || text.find("<!doctype") != std::string::npos;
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
    keys::isBgmOn.get() == "true" ? SoundManager::SoundAllOn() : SoundManager::SoundAllMute();
    SoundManager::PlaySound(hub_music);
    widget("txt_version").set_text("Ver " + std::to_string(nowStoreVer));
    if (!online()) return;
    chkStoreVersion(false);
    isEventNow();
}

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
    const auto newest = base::parse<int>(reply.value_or(""));
    widget("txt_no_server").set_visible(!newest);
    if (!newest) co_return;
    const bool outdated = nowStoreVer < *newest;
    inter_update_window.set_visible(outdated);
    if (lead_on && !outdated) engine::load_scene(keys::isLogined.exists() ? scenes::hub : scenes::registration);
}

engine::Routine FirstScene::isEventNow() {
    const auto reply = co_await Request("quorvel_chk_event.php").send();
    // A failed request says nothing about the event, and the event doubles paid goods.
    if (!reply || reply->empty() || is_web_page(*reply)) co_return;
    const bool running = *reply != "0";
    keys::isEvent_1p1.set(running ? 1 : 0);
    txt_Event_1p1.set_visible(running);
    if (!running) co_return;
    txt_Event_1p1.set_text(*reply);
    keys::isEvent_per.set(*reply);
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
