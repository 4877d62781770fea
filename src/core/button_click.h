#pragma once

#include <functional>
#include <map>
#include <vector>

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
    // An alert is open, so the back key closes it and leaves the window under it alone.
    bool alertWindow_isOpened() const { return !alerts_.empty(); }
    // One of the open alerts is in sight.
    bool alert_in_sight() const;

    // Puts a window behind menu index 1 to 7 or 9 and shows that button. `set_up` runs after each opening.
    void add_window(int index, engine::Widget window, std::function<void()> set_up = {});
    void UIButton_click(int index);
    // For a full window's close button.
    void close_window(const engine::Widget& window);

    // Shows a text in the shared OK-only box 2 or 3.
    void show_alert(std::string_view message, int box = 2);
    // The one way to show an alert of this scene. Until it closes, the back key closes it by `close`, and so does the
    // window that it came over when that one closes. A `close` of its own does what its cancel does and ends in
    // close_alert; without one, the alert just hides.
    void open_alert(const engine::Widget& alert, std::function<void()> close = {});
    // What an alert's own buttons call to hide it.
    void close_alert(const engine::Widget& alert);

    // The back key: closes the alerts, or else the full windows. False if neither was in sight.
    bool close_top_layer();

private:
    struct Window {
        engine::Widget widget;
        std::function<void()> set_up;
    };
    struct OpenAlert {
        engine::Widget widget;
        std::function<void()> close;
    };
    void alertOkBtClicked();
    // Closes an open alert as the back key does.
    void close_open_alert(const engine::Widget& alert);

    std::map<int, Window> windows_;
    // In the order in which they opened.
    std::vector<OpenAlert> alerts_;
    AlertBox return_alert{root()};
    AlertBox alert2{root(), "2"};
    AlertBox alert3{root(), "3"};
};

// The wallet is drawn above every window, so that its buttons can be reached over any of them; but while an alert of
// the main play scene is in sight they wait with everything else beneath it.
inline bool wallet_waits() {
    return buttonClick::bc && buttonClick::bc->alert_in_sight();
}

}  // namespace core
