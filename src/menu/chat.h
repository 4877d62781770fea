#pragma once

#include "engine/clock.h"
#include "engine/controller.h"

namespace menu {

// The chat window. While it is open it asks once a second whether there are new lines. It opens by itself in each
// scene until the player closes it. System lines are posted through core::announce.
class chatting_con : public engine::Controller {
public:
    // `dialogs` holds the help window and the alert, which lie above the scene's buttons as the chat itself does not.
    chatting_con(engine::Widget root, engine::Widget dialogs, engine::Widget opener);

private:
    void start() override;
    void update() override;

    void openChatting();
    void closeChatting();
    void sendMessage();
    void openAlertWinodw(std::string_view text);

    engine::Routine myRankSelect();
    engine::Routine getChatRefresh();
    engine::Routine getMessage();

    engine::Widget win_chatting = widget("win_chatting");
    engine::Widget message = widget("message");
    engine::Widget scrollbar = widget("scrollbar");
    engine::Widget textarea = widget("textarea");
    engine::Widget txt_explain = widget("txt_explain");
    engine::Widget win_alert_message;

    bool isChatOpen = false;
    engine::Stopwatch sw;
    std::int64_t oriTime = -1;  // the whole second of the last poll
};

}  // namespace menu
