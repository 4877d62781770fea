#pragma once

#include "engine/controller.h"

namespace core {

// Registers the player's nickname with the server, once and for good.
class LoadingScene : public engine::Controller {
public:
    explicit LoadingScene(engine::Widget root);

private:
    void start() override;
    void Loginclick();
    engine::Routine Login();
    engine::Routine insertUserName();
    void refuse(std::string_view message);

    engine::Widget gameIdText = widget("gameIdText");
    engine::Widget txt_message = widget("txt_message");
};

// The older registration screen, with its simpler request. It refuses in silence.
class getRank : public engine::Controller {
public:
    explicit getRank(engine::Widget root);

private:
    void start() override;
    void click();
    engine::Routine Login();

    engine::Widget gameIdText = widget("gameIdText");
};

// Hides the newcomer's icon from the game master.
class is_newUsr : public engine::Controller {
public:
    using Controller::Controller;

private:
    void start() override;
};

}  // namespace core
