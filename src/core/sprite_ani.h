#pragma once

#include "core/hero_look.h"
#include "engine/controller.h"

namespace core {

// Swaps a sprite's picture several times a second. Time beyond a frame's share is dropped, and picture 0 shows
// only when a loop wraps. For a plain endless loop, SpriteSpec::frames is simpler.
class SpriteAni : public engine::Controller {
public:
    struct Settings {
        std::vector<std::string> frames;
        int framerate = 10;
        bool loop = false;
        bool destoryAfterAni = true;
        bool InVisibleAfterAni = false;
        bool starts_stopped = false;
        std::function<void(engine::Sprite)> OnAniFinishedCallback;
    };

    SpriteAni(engine::Sprite sprite, Settings settings) : SpriteAni(sprite, std::move(settings), 0) {}

    // Starts again from the beginning.
    void callAni();

protected:
    // `lead_in` changes pass before picture 0, which therefore shows too.
    SpriteAni(engine::Sprite sprite, Settings settings, int lead_in);
    virtual void show_frame(int frame);

private:
    void update() override;
    void finish();

    Settings settings_;
    int lead_in_;
    int mIndex = 0;
    float mDelta = 0;
    bool updatedone;
};

// The hero of the fighting modes: it keeps him dressed for his job step and plays his shot at every callAni.
class SpriteAni_quorvel : public SpriteAni {
public:
    static inline engine::Published<SpriteAni_quorvel> sprAni;

    // `body` as for HeroFigure.
    explicit SpriteAni_quorvel(engine::Sprite body, int framerate = 15, bool loop = false);

private:
    void start() override;
    void show_frame(int frame) override;

    HeroFigure figure_;
};

// Plays pictures on a widget: once and then hides it, or for as long as it is shown.
class image_ani : public engine::Controller {
public:
    image_ani(engine::Widget image, std::vector<std::string> sprites, float animationSpeed, bool loop = false);

private:
    void on_enable() override { play(); }
    engine::Routine play();

    std::vector<std::string> sprites_;
    float seconds_each_;
    bool loop_;
};

}  // namespace core
