#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"

namespace engine {

// A handle on an item of a QML layout, found by its objectName. Hidden widgets can be written and wired.
// Asking a widget for something that its QML type does not have is a reported fault.
class Widget : public Object {
public:
    using Object::Object;

    // The nearest widget of that name under this one; "A/B" is a B under an A. Throws if there is none.
    Widget child(std::string_view name) const;
    // The widgets of a numbered family: children("grade{}_Bt", 100) or children("score[{}]", 5, 0).
    std::vector<Widget> children(std::string_view pattern, int count, int first = 1) const;
    // For a Repeater: makes `count` copies of its delegate and returns them.
    std::vector<Widget> repeat(int count) const;
    std::string name() const;
    void set_name(std::string_view name) const;

    // Labels, buttons and text inputs.
    std::string text() const;
    void set_text(std::string_view text) const { set("text", text); }
    // A label's colour, a picture's tint, the face of a button or a panel.
    void set_color(Color color) const;
    // Pictures and buttons.
    void set_image(std::string_view image) const { set("source", image); }
    // Bars: held within 0..1.
    float value() const { return static_cast<float>(number("value")); }
    void set_value(float value) const;
    // A disabled widget and those under it take no taps.
    void set_enabled(bool enabled) const { set("enabled", enabled); }
    // Gives a text input the keyboard.
    void focus() const;
    // Scroll views: 0 is the top and 1 the bottom.
    void scroll_to(float share) const;

    // Any other property of its QML type.
    void set(const char* property, std::string_view text) const;
    void set(const char* property, const char* text) const { set(property, std::string_view(text)); }
    void set(const char* property, bool flag) const;
    void set(const char* property, int number) const;
    void set(const char* property, double number) const;
    double number(const char* property) const;

    // Buttons. Handlers run at the start of the next step, in the order in which they were added.
    void on_click(std::function<void()> handler) const;
    void on_press(std::function<void()> handler) const;
    void on_release(std::function<void()> handler) const;
    // Any widget: a finger or the mouse came over it, or it came under one.
    void on_pointer_enter(std::function<void()> handler) const;

    // Modal layers (a Blocker): what its own close button does to close it, so that whatever keeps track of it is
    // told. A layer closes with the layer whose button opened it, and without this it would merely be hidden then.
    // A widget that is no layer itself, such as a window around its frame, gives it to the outermost layers in it.
    // The handler belongs to `owner`, usually the controller that keeps track; once that is gone the layer is hidden.
    void set_close_handler(Lifetime owner, std::function<void()> close) const;
};

}  // namespace engine
