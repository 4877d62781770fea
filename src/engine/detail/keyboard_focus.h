#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;
class QPointerEvent;

namespace engine::detail {

// Who has the keyboard in a window. As on a phone, where the keyboard closes with its field, an item keeps it only
// while the player sees it and works in it: in sight and under no modal layer, and until a press lands outside it.
// A window that wants the keyboard back in its field puts it there itself, and gets it only if the field is in sight.
class KeyboardFocus : public QObject {
public:
    explicit KeyboardFocus(QQuickWindow& window);
    ~KeyboardFocus() override;

    // A modal layer came into sight: what it covers can no longer be typed into.
    static void layer_shown(QQuickItem& layer);
    // Every event of a pointer in the window, before any item sees it. A press finishes the syllable being composed,
    // as the player means it, and then takes the keyboard from its holder if it lands outside that.
    void pointer_event(const QPointerEvent& event);

private:
    void follow();
    // Takes the keyboard from its holder unless it is in sight and under no modal layer.
    void check();

    QQuickWindow& window_;
    QPointer<QQuickItem> holder_;
    QMetaObject::Connection hiding_;
};

}  // namespace engine::detail
