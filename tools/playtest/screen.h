#pragma once

#include <QPointF>

#include "engine/stage.h"
#include "playtest/driver.h"

namespace playtest {

// The stage as a player meets it: what is on screen, and what a finger would reach.
class Screen {
public:
    explicit Screen(engine::Stage& stage) : stage_(stage) {}

    // The widget of that name, or null. Of several the one on screen counts; if that leaves several, it throws.
    QQuickItem* find(const std::string& name) const;
    // Scrolls the button into view and returns where to press. Throws if it is hidden, disabled or covered.
    QPointF reach(QQuickItem& button) const;

    std::vector<std::string> buttons() const;
    std::vector<Label> labels() const;

    enum class Mouse { press, move, release };
    // Through the window, as a real mouse would.
    void send_mouse(Mouse action, QPointF at);
    void send_back_key() const;
    // The system takes every touch away, as when a call comes.
    void send_touch_cancel() const;

private:
    QQuickItem* root() const;
    std::string unique_name(QQuickItem* item) const;

    engine::Stage& stage_;
    unsigned long timestamp_ = 0;
};

}  // namespace playtest
