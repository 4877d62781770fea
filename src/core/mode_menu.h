#pragma once

#include "core/alert_box.h"
#include "engine/controller.h"

namespace core {

// What the hub and the main play scene's side menu share: the ways into the other modes, the two outside links,
// and their small windows (ModeWindows.qml).
class ModeMenu : public engine::Controller {
public:
    // Asks for a backup of the whole state.
    engine::Signal<> userTracking;

    void show_message(std::string_view text) const { alert2.show(text); }

protected:
    // `music` is what plays in the menu's scene.
    ModeMenu(engine::Widget root, std::string_view music);

    // How each of the two differs.
    virtual void refuse_offline(bool for_contest) = 0;
    virtual void refuse_arena(std::string_view reason) = 0;
    virtual void refuse_without_key() {}
    virtual void leaving_for(int scene) = 0;

    // Each needs the network.
    void enter_arena();
    void enter_tower();
    void enter_dungeons(int menu_scene);

    void open_dunMenu();
    virtual void mode6_sel(int idx);
    void menu_click(int idx);
    void open_rec_window();
    bool require_network(bool for_contest = false);
    void ask(int link, std::string_view question);
    // Shows the button only if the game has the scene that it leads to.
    void offer(std::string_view button, int scene);

    std::vector<engine::Widget> win_gameMode6 = root().children("win_gameMode6_{}", 3);

private:
    engine::Routine checkPvpTime();
    void mode6_entry(int idx);
    void alertOkBtClicked();
    void leave(int scene);
    void close_with(std::string_view button, engine::Widget window);

    std::string_view music_;
    AlertBox alert{root()};
    AlertBox alert2{root(), "2"};
    engine::Widget win_dun_menu = widget("win_dun_menu");
    engine::Widget gameMode6_mode = widget("gameMode6_mode");
    engine::Widget alertMessage_rec_window = widget("alertMessage_rec_window");
    // The link that the question's OK opens: 1 the store page, 2 the forum.
    int chkMenuBt = -1;
    engine::Routine time_check_;
};

}  // namespace core
