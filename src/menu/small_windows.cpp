/*
 * Wires the buttons of windows without tabs, in layers: the base class closes the window, the next
 * adds buttons that open a notice, and the gem window adds a question before a video. Texts are
 * written into an alert box just before it opens.
 */
#include "menu/small_windows.h"

#include "core/button_click.h"
#include "core/sound_manager.h"

namespace menu {

using core::buttonClick;

TabControler5::TabControler5(engine::Widget window) : Controller(window) {
    on_click("closeBt", [window] {
        core::play_button_sound();
        buttonClick::bc->close_window(window);
    });
}

AnnouncingWindow::AnnouncingWindow(engine::Widget window, std::initializer_list<std::string_view> buttons)
    : TabControler5(window) {
    for (const std::string_view button : buttons) {
        on_click(button, [this] {
            notice_.write("업데이트 준비중입니다.");
            buttonClick::bc->open_alert(notice_.window());
        });
    }
    // One handler serves all the listed buttons, since they share the one notice.
    on_click(notice_.ok(), [this] { buttonClick::bc->close_alert(notice_.window()); });
}

TabControler6::TabControler6(engine::Widget window) : AnnouncingWindow(window, {"tnkBt"}) {
    on_click("orvidadsBt", &TabControler6::ShowOrvidads);
    on_click(question_.cancel(), [this] { buttonClick::bc->close_alert(question_.window()); });
    on_click(question_.ok(), [this] {
        // The question is closed before the signal goes out, so whatever starts the video finds it
        // already dismissed. Cancelling closes it without a signal.
        buttonClick::bc->close_alert(question_.window());
        ShowRewardedAd();
    });
}

void TabControler6::ShowOrvidads() {
    question_.write("동영상 광고를 시청하시고 \n보석 2개를 획득하시겠습니까?");
    buttonClick::bc->open_alert(question_.window());
}

}  // namespace menu
