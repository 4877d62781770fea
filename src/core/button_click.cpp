/*
 * Keeps the play scene's windows and alerts in order through two pieces of state: isWindow1Open,
 * which bars a second full window, and alerts_, the list of open alerts. Windows are registered
 * first; a menu press then shows one and runs its set_up. Alerts enter the list through open_alert
 * and leave it through close_alert. A back press reaches both through close_top_layer, which deals
 * with alerts before windows.
 */
#include "core/button_click.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_system.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"

namespace core {
namespace {

// The equipment window is not a full window: it sets no flag, and the back key leaves it open.
constexpr int equipment_index = 9;

}  // namespace

buttonClick::buttonClick(engine::Widget root) : Controller(root) {
    bc.publish(*this);
    on_click(scene().widget("bt_home"), [this] {
        play_button_sound();
        open_alert(return_alert.window());
    });
    on_click(return_alert.ok(), &buttonClick::alertOkBtClicked);
    const auto closes = [this](engine::Widget button, engine::Widget alert) {
        on_click(button, [this, alert] {
            play_button_sound();
            close_alert(alert);
        });
    };
    closes(return_alert.cancel(), return_alert.window());
    closes(alert2.ok(), alert2.window());
    closes(alert3.ok(), alert3.window());
}

void buttonClick::add_window(int index, engine::Widget window, std::function<void()> set_up) {
    windows_[index] = {window, std::move(set_up)};
    // close_window clears isWindow1Open, so window 9, which does not set the flag, must not go
    // through it. It may still be open when a full window comes up, and closing it would then free
    // the menu too early.
    if (index != equipment_index) window.set_close_handler(lifetime(), [this, window] { close_window(window); });
    const engine::Widget button = scene().widget(index == 6 ? "UIButton_click(6)" : fmt::format("bt_game{}", index));
    button.show();
    on_click(button, &buttonClick::UIButton_click, index);
}

void buttonClick::UIButton_click(int index) {
    const auto window = windows_.find(index);
    if (window == windows_.end() || isWindow1Open || GameSystem::gs->window_popup_exit_open()) return;
    // The check above lets this line run only while the flag is false, so index 9 leaves it false.
    isWindow1Open = index != equipment_index;
    window->second.widget.show();
    play_button_sound();
    if (window->second.set_up) window->second.set_up();
}

void buttonClick::close_window(const engine::Widget& window) {
    window.hide();
    isWindow1Open = false;
}

void buttonClick::show_alert(std::string_view message, int box) {
    // Any box number other than 3 ends up in alert2.
    const AlertBox& shared = box == 3 ? alert3 : alert2;
    shared.write(message);
    open_alert(shared.window());
}

void buttonClick::open_alert(const engine::Widget& alert, std::function<void()> close) {
    const auto open = std::ranges::find(alerts_, alert, &OpenAlert::widget);
    if (open == alerts_.end()) {
        alerts_.push_back({alert, std::move(close)});
    } else {
        // An alert that is opened again keeps its single entry and its place in the list. Its old
        // `close` is replaced even by an empty one.
        open->close = std::move(close);
    }
    alert.set_close_handler(lifetime(), [this, alert] { close_open_alert(alert); });
    alert.show();
}

void buttonClick::close_alert(const engine::Widget& alert) {
    alert.hide();
    std::erase_if(alerts_, [&alert](const OpenAlert& open) { return open.widget == alert; });
}

void buttonClick::close_open_alert(const engine::Widget& alert) {
    const auto open = std::ranges::find(alerts_, alert, &OpenAlert::widget);
    // `close` is copied out because it normally ends in close_alert, which erases the entry and
    // would destroy the function while it runs. The second close_alert below then finds nothing to
    // erase.
    std::function<void()> close;
    if (open != alerts_.end()) close = open->close;
    if (close) close();
    close_alert(alert);
}

bool buttonClick::alert_in_sight() const {
    return std::ranges::any_of(alerts_, [](const OpenAlert& open) { return open.widget.visible(); });
}

bool buttonClick::close_top_layer() {
    if (!alerts_.empty()) {
        // An alert inside a window that went away is closed too, so that the window shows none when it opens again,
        // but it does not take the press: the player did not see it.
        const bool in_sight = alert_in_sight();
        // The loop walks a copy, since each close removes an entry from alerts_.
        for (const OpenAlert& open : std::vector(alerts_)) close_open_alert(open.widget);
        if (in_sight) return true;
    }
    if (!std::exchange(isWindow1Open, false)) return false;
    for (const auto& [index, window] : windows_) {
        if (index != equipment_index) window.widget.hide();
    }
    return true;
}

void buttonClick::alertOkBtClicked() {
    play_button_sound();
    close_alert(return_alert.window());
    SoundManager::BGSoundSpeedOff();
    SoundManager::PlaySound(hub_music);
    SoundManager::StopSound(play_music);
    engine::load_scene(scenes::hub);
}

}  // namespace core
