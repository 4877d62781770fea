#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/current.h"
#include "engine/geometry.h"

namespace engine {

struct Touch {
    enum class Phase { began, moved, stationary, ended };

    int finger = 0;
    Vec2 position;  // on the canvas
    Phase phase = Phase::began;
};

// The fingers on the screen and the back key, as they are in this step. The mouse is one finger, by its left button.
// Widgets take nothing off this list: a tap on a button is a touch too.
class Input : public Current<Input> {
public:
    // In the order in which the fingers went down.
    const std::vector<Touch>& touches() const { return captured_ ? none_ : touches_; }
    bool touch_began() const;
    bool back_pressed() const { return back_pressed_ && !captured_; }
    bool right_clicked() const { return right_clicked_ && !captured_; }
    // For what has captured the input: the back key, which nobody else then sees in this step.
    bool take_back_press() { return std::exchange(back_pressed_, false); }
    // Where the fingers are, and the mouse even when no button is held.
    std::vector<Vec2> pointers() const;

    // While something covers the whole game, such as a video, the scenes see no touch and no back key. A finger that
    // goes down on it stays its own until lifted, so that the release which closes it reaches nobody either.
    void set_captured(bool captured) { captured_ = captured; }

    // What the window reports between steps.
    void press(int finger, Vec2 position);
    void move(int finger, Vec2 position);
    void release(int finger);
    // Lifts every finger, as when the system takes the touches away.
    void release_all();
    void hover(std::optional<Vec2> position) { hover_ = position; }
    void press_back() { back_waiting_ = true; }
    void click_right() { right_click_waiting_ = true; }
    void begin_step();

private:
    struct Finger {
        int id;
        Vec2 position;
        bool fresh = true;
        bool moved = false;
        bool lifted = false;
        bool covered = false;  // went down on what had captured the input
    };
    Finger* find_down(int finger);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    const std::vector<Touch> none_{};
    std::optional<Vec2> hover_;
    bool back_waiting_ = false;
    bool back_pressed_ = false;
    bool right_click_waiting_ = false;
    bool right_clicked_ = false;
    bool captured_ = false;
};

inline Input& input() {
    return Input::current();
}

}  // namespace engine
