/*
 * Turns what the window reports at odd moments into touches and key presses that hold still for
 * one step. The reports only mark fingers and set waiting flags; begin_step then publishes them
 * and clears the marks. Hovering and capturing are the exceptions and take effect at once.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

bool Input::touch_began() const {
    return std::ranges::any_of(touches(), [](const Touch& touch) { return touch.phase == Touch::Phase::began; });
}

std::vector<Vec2> Input::pointers() const {
    std::vector<Vec2> points;
    for (const Touch& touch : touches()) points.push_back(touch.position);
    if (hover_ && !captured_) points.push_back(*hover_);
    return points;
}

void Input::press(int finger, Vec2 position) {
    // A finger that is down again is one finger, even if no step has yet seen it lifted.
    std::erase_if(fingers_, [finger](const Finger& old) { return old.id == finger; });
    fingers_.push_back({.id = finger, .position = position, .covered = captured_});
}

void Input::move(int finger, Vec2 position) {
    // A lifted finger is not found, so a late move cannot shift the place where its touch ended.
    if (Finger* down = find_down(finger)) {
        down->position = position;
        down->moved = true;
    }
}

void Input::release(int finger) {
    if (Finger* down = find_down(finger)) down->lifted = true;
}

void Input::release_all() {
    for (Finger& finger : fingers_) finger.lifted = true;
}

void Input::begin_step() {
    using enum Touch::Phase;
    // A press is handed over once and shows for exactly one step.
    back_pressed_ = std::exchange(back_waiting_, false);
    right_clicked_ = std::exchange(right_click_waiting_, false);
    touches_.clear();
    for (const Finger& finger : fingers_) {
        if (finger.covered) continue;
        // The order matters: a new finger shows as began even if already lifted, and a lifted one
        // as ended even if it also moved.
        const auto phase = finger.fresh ? began : finger.lifted ? ended : finger.moved ? moved : stationary;
        touches_.push_back({finger.id, finger.position, phase});
    }
    // A press and release within one step begins now and ends in the next.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted && !finger.fresh; });
    // Must come after the erasure, which still needs to know which fingers are new.
    for (Finger& finger : fingers_) finger.fresh = finger.moved = false;
}

Input::Finger* Input::find_down(int finger) {
    const auto found =
        std::ranges::find_if(fingers_, [finger](const Finger& f) { return f.id == finger && !f.lifted; });
    return found == fingers_.end() ? nullptr : &*found;
}

}  // namespace engine
