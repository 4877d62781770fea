#pragma once

#include "engine/controller.h"

// Small behaviours that a scene attaches to its objects.
namespace core {

// Gives a world text an outline of a fixed width that fades faster than its letters.
class TextOutline : public engine::Controller {
public:
    explicit TextOutline(engine::Sprite text, engine::Color outlineColor = engine::rgb(0), float pixelSize = 1)
        : Controller(text), color_(outlineColor), pixelSize_(pixelSize) {}

    // Takes the outline off for good.
    void dead();

private:
    void update() override;

    engine::Color color_;
    float pixelSize_;
    bool isDead = false;
};

// Turns a sprite about its upright axis, which in two dimensions is a squeeze.
class Rotate : public engine::Controller {
public:
    explicit Rotate(engine::Sprite sprite) : Controller(sprite), scale_(sprite.scale()) {}

private:
    void update() override;

    engine::Vec2 scale_;
    float angle = 0;
};

// Destroys its object at the first touch anywhere.
class AutoDestroy : public engine::Controller {
public:
    explicit AutoDestroy(engine::Object object) : Controller(object), object_(object) {}

private:
    void update() override;

    engine::Object object_;
};

// Plays a sound as its scene starts.
class game_sound : public engine::Controller {
public:
    game_sound(engine::Object root, std::string name) : Controller(root), name_(std::move(name)) {}

private:
    void start() override;

    std::string name_;
};

// A window that needs no controller of its own: two buttons show and hide it, in silence. Either may be empty.
void bt_open_close(engine::Widget window, const engine::Widget& open_window, const engine::Widget& close_window);

// Opens this game's page at the cross-promotion service.
void go_recgame_rink();

// Gives the bottom menu's buttons their pictures.
void setLanguage(const engine::Widget& menu);

// Turns a label to full brightness.
void colorChg(const engine::Widget& txt_money);

}  // namespace core
