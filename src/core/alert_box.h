#pragma once

#include <string>

#include "core/sound_manager.h"
#include "engine/widget.h"

namespace core {

// The parts of an Alert of the kit that has the usual names. Its owner wires the buttons.
class AlertBox {
public:
    explicit AlertBox(const engine::Widget& parent, const std::string& suffix = {})
        : window_(parent.child("alertMessage_window" + suffix)), suffix_(suffix) {}

    void write(std::string_view message) const { window_.child("alertMessage_message" + suffix_).set_text(message); }
    void show(std::string_view message) const {
        write(message);
        window_.show();
    }
    // With the alert sound.
    void refuse(std::string_view reason) const {
        play_alert_sound();
        show(reason);
    }
    void hide() const { window_.hide(); }

    engine::Widget window() const { return window_; }
    engine::Widget ok() const { return window_.child("alertMessage_okBt" + suffix_); }
    engine::Widget cancel() const { return window_.child("alertMessage_cancleBt" + suffix_); }

private:
    engine::Widget window_;
    std::string suffix_;
};

}  // namespace core
