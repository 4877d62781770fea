/*
 * Runs picture sequences in two ways. SpriteAni counts step time in update and hands each due
 * picture to the virtual show_frame, which SpriteAni_quorvel overrides to draw a HeroFigure
 * instead. image_ani does its waiting in a routine that begins again at each showing.
 */
#include "core/sprite_ani.h"

#include "engine/clock.h"

namespace core {

// The stopped flag is read from the member, as the parameter has been moved from by then;
// settings_ must therefore stay declared before updatedone.
SpriteAni::SpriteAni(engine::Sprite sprite, Settings settings, int lead_in)
    : Controller(sprite), settings_(std::move(settings)), lead_in_(lead_in), updatedone(settings_.starts_stopped) {}

void SpriteAni::callAni() {
    mIndex = 0;
    updatedone = false;
}

void SpriteAni::show_frame(int frame) {
    sprite().set_image(settings_.frames[frame]);
}

void SpriteAni::update() {
    const int count = static_cast<int>(settings_.frames.size());
    // With fewer than two pictures there is nothing to swap, and a framerate below 1 must not
    // reach the division.
    if (updatedone || count < 2 || settings_.framerate < 1) return;
    mDelta += engine::step_seconds;
    if (mDelta <= 1.0f / static_cast<float>(settings_.framerate)) return;
    mDelta = 0;
    // With four pictures and no lead-in, mIndex runs 1, 2, 3, and at 4 it wraps to 0 or finishes.
    // A lead-in of 1 shifts this by one, so the first change gives picture 0. After a plain finish
    // mIndex stays past the end and the next line shows nothing.
    if (++mIndex - lead_in_ >= count) settings_.loop ? void(mIndex = lead_in_) : finish();
    if (const int frame = mIndex - lead_in_; frame >= 0 && frame < count) show_frame(frame);
}

void SpriteAni::finish() {
    // Set before the callback, so that a callback may use callAni to play again. The callback also
    // comes before the destroying, while the sprite is still there.
    updatedone = true;
    if (settings_.OnAniFinishedCallback) settings_.OnAniFinishedCallback(sprite());
    if (settings_.destoryAfterAni) sprite().destroy();
    if (!settings_.InVisibleAfterAni) return;
    sprite().hide();
    // A hidden sprite is made ready to play again at its next showing. Without a lead-in, update
    // then also puts picture 0 on it.
    callAni();
}

// Only the number of frames counts here, so the names stay empty: show_frame draws from the
// figure. Without looping it waits for callAni.
SpriteAni_quorvel::SpriteAni_quorvel(engine::Sprite body, int framerate, bool loop)
    : SpriteAni(body,
                {.frames = std::vector<std::string>(hero_frame_count),
                 .framerate = framerate,
                 .loop = loop,
                 .destoryAfterAni = false,
                 .starts_stopped = !loop},
                1),
      figure_(body) {}

void SpriteAni_quorvel::start() {
    sprAni.publish(*this);
    watch(player::hero_job, [this] { figure_.dress(player::hero_job()); });
}

// The shot begins as the string is let go, and ends with the bow drawn again.
void SpriteAni_quorvel::show_frame(int frame) {
    // With a count of 4, frames 0, 1, 2, 3 would draw 1, 2, 3, 0.
    figure_.show_frame((frame + 1) % hero_frame_count);
}

image_ani::image_ani(engine::Widget image, std::vector<std::string> sprites, float animationSpeed, bool loop)
    : Controller(image), sprites_(std::move(sprites)), seconds_each_(animationSpeed), loop_(loop) {}

engine::Routine image_ani::play() {
    // The test for an empty list keeps a looping routine from spinning for ever, since without
    // pictures it would never reach a wait.
    do {
        for (const std::string& picture : sprites_) {
            root().set_image(picture);
            co_await engine::seconds(seconds_each_);
        }
    } while (loop_ && !sprites_.empty());
    if (!loop_) root().hide();
}

}  // namespace core
