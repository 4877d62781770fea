#pragma once

#include "engine/controller.h"

// The event menu and its three windows. They need nothing of the scene but an opener, so the hub has them too.
namespace menu {

// Unfolds the three event buttons, and opens and closes their windows.
class eventMenuControler : public engine::Controller {
public:
    eventMenuControler(engine::Widget windows, engine::Widget eventOpenBt, engine::Widget eventMenuGroup);
};

// The scratch lottery.
class eventMenu1_init : public engine::Controller {
public:
    explicit eventMenu1_init(engine::Widget window);

private:
    void awake() override;
    void on_enable() override;
    void event1garcharBtClick();
    void event1process(int ranNum);

    engine::Widget event1resultTxt = widget("event1resultTxt");
};

// Rock-paper-scissors. One ticket pays for a whole run; a streak that is not collected ends with the window.
class eventMenu2_init : public engine::Controller {
public:
    explicit eventMenu2_init(engine::Widget window);

private:
    void awake() override;
    void on_enable() override;
    void update() override;

    void event2playBtClick();
    void event2ChallengeBtClick();
    void event2_game_buttonClick(int myNum);
    void event2process(int botNum, int myNum);
    void event2StopBtClick();

    void reset();
    void set_streak(int wins);
    void show_buttons(bool play, bool challenge, bool stop) const;
    void show_result(std::string_view text) const;

    engine::Widget event2_botResult_Txt = widget("event2_botResult_Txt");
    engine::Widget event2_botMessage_Txt = widget("event2_botMessage_Txt");
    engine::Widget event2_bot_image = widget("event2_bot_image");
    engine::Widget event2_resut_popup_win = widget("event2_resut_popup_win");
    std::vector<engine::Widget> prizes_;

    bool event2_is_now_playing = false;  // a round waits for the player's hand
    int event2NowRwdStep = 0;            // the streak
    int bot_img_num = 0;
};

// Darts. There is an entry check, but no game behind it.
class eventMenu3_init : public engine::Controller {
public:
    explicit eventMenu3_init(engine::Widget window);

private:
    void on_enable() override;
    void startGame3();

    engine::Widget event3resultTxt = widget("event3resultTxt");
};

}  // namespace menu
