/*
 * Takes a nickname from the input field, cleans it, asks the server whether it is free, and on
 * success stores it and loads the next scene. Both registration screens share take_nickname and
 * register_as, and differ in the request they send and in what the player is told. A nickname is
 * stored only after the server has answered "false", meaning that it is not taken.
 */
#include "core/registration.h"

#include "core/nickname.h"
#include "core/request.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "player/keys.h"
#include "services/analytics.h"
#include "services/device.h"
#include "services/settings.h"

namespace core {
namespace {

// The player sees what the cleaning made of it.
std::string take_nickname(const engine::Widget& input) {
    std::string nickname = clean_nickname(input.text());
    input.set_text(nickname);
    return nickname;
}

// isLogined marks the player as registered, which getRank::start looks for; gameID is the nickname
// that later requests send as "id".
void register_as(const std::string& nickname) {
    keys::isLogined.set(1);
    keys::gameID.set(nickname);
}

}  // namespace

LoadingScene::LoadingScene(engine::Widget root) : Controller(root) {
    on_click("gameLogin", &LoadingScene::Loginclick);
}

void LoadingScene::start() {
    services::analytics().send_event("loading_scene", "loading start() call");
    // The update's reward is for those who played before it.
    keys::isGetRewarded523.set(1);
    gameIdText.focus();
}

void LoadingScene::Loginclick() {
    if (!online()) return refuse("인터넷 연결 상태를 확인하세요.");
    Login();
}

// Refusals that can be decided on the device come before the request. The digest covers the
// nickname followed by the address, the same two values that are sent beside it.
engine::Routine LoadingScene::Login() {
    const std::string nickname = take_nickname(gameIdText);
    if (const auto refusal = nickname_refusal(nickname)) co_return refuse(*refusal);

    const std::string address = services::device().ip_address();
    const auto reply = co_await Request("quorvel_allow_login.php")
                           .add("id", nickname)
                           .add("_address", address)
                           .add("Key", getMD5(nickname + address))
                           .send();
    // An empty nickname ends here whatever the server replied, so it can never be registered
    // below. A request that failed matches none of the known replies and reaches the last branch.
    if (reply == "Input Your ID" || nickname.empty()) {
        refuse("닉네임을 입력하세요.");
    } else if (reply == "false") {
        register_as(nickname);
        engine::load_scene(scenes::hub);
        play_button_sound();
        // Has to come after register_as, because the request takes its "id" from the stored
        // nickname. It is not awaited, and its reply is only logged.
        insertUserName();
    } else if (reply == "true") {
        refuse("중복된 닉네임입니다. 다른 닉네임을 입력해 주세요.");
    } else if (reply == "hack") {
        txt_message.set_text("사용하실 수 없는 닉네임 입니다. 다시 시도해 주세요.");
        gameIdText.focus();
    } else {
        refuse("닉네임 생성에 실패하였습니다.");
    }
}

engine::Routine LoadingScene::insertUserName() {
    const auto reply = co_await Request("quorvel_insertID.php").id().send();
    engine::log("insertUserName: {}", reply.value_or(""));
}

// The player is to try another nickname, so the keyboard goes back to the field that the tap on 로그인 took it from.
void LoadingScene::refuse(std::string_view message) {
    // The qualifier is needed: a plain refuse would find this member instead of the function in
    // the namespace.
    core::refuse(txt_message, message);
    gameIdText.focus();
}

getRank::getRank(engine::Widget root) : Controller(root) {
    on_click("gameLogin", &getRank::click);
}

void getRank::start() {
    // It is enough that the key exists; its value is not looked at.
    if (keys::isLogined.exists()) engine::load_scene(scenes::registration);
}

void getRank::click() {
    if (!online()) return engine::log("{}", no_network_text);
    Login();
}

engine::Routine getRank::Login() {
    const std::string nickname = take_nickname(gameIdText);
    if (nickname_refusal(nickname)) co_return;
    const auto reply =
        co_await Request("allow_login.php").add("id", nickname).add("_address", services::device().ip_address()).send();
    // A missing reply also differs from "false", so a failed request registers nobody.
    if (reply != "false" || nickname.empty()) co_return;
    register_as(nickname);
    engine::load_scene(scenes::registration);
}

void is_newUsr::start() {
    const std::string& game_master = services::settings().game_master;
    // Without the check for an empty setting, a player who has no nickname yet would match it.
    if (!game_master.empty() && keys::gameID.get() == game_master) widget("bt_icon").hide();
}

}  // namespace core
