#pragma once

#include <map>

#include "core/alert_box.h"
#include "engine/controller.h"

namespace core {

// The main play scene's bottom menu: it opens the full windows one at a time, and holds the shared alerts.
class buttonClick : public engine::Controller {
public:
    static inline engine::Published<buttonClick> bc;

    explicit buttonClick(engine::Widget root);

    // A full window is open, so the menu opens no other.
    bool isWindow1Open = false;
    // An alert is showing, so the back key leaves the window under it alone. Whoever shows an alert sets it.
    bool alertWindow_isOpened = false;
    // The back key was pressed over an alert. The few alerts that it closes connect here.
    engine::Signal<> alerts_dismissed;

    // Puts a window behind menu index 1 to 7 or 9 and shows that button. `set_up` runs after each opening.
    void add_window(int index, engine::Widget window, std::function<void()> set_up = {});
    void UIButton_click(int index);
    // For a full window's close button.
    void close_window(const engine::Widget& window);

    // Shows a text in the shared OK-only box 2 or 3.
    void show_alert(std::string_view message, int box = 2);
    // Shows or hides a feature's own alert, and keeps the flag.
    void open_alert(const engine::Widget& alert);
    void close_alert(const engine::Widget& alert);

    // The back key: closes the alerts, or else the full windows. False if neither was open.
    bool close_top_layer();

private:
    struct Window {
        engine::Widget widget;
        std::function<void()> set_up;
    };
    void alertOkBtClicked();
    // What closes an alert with the window that it came from clears the flag too.
    void closes_as_alert(const engine::Widget& alert);

    std::map<int, Window> windows_;
    AlertBox return_alert{root()};
    AlertBox alert2{root(), "2"};
    AlertBox alert3{root(), "3"};
};

}  // namespace core
