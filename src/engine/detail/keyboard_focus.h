#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace engine::detail {

// Who has the keyboard in a window. As on a phone, where the keyboard closes with its field, an item keeps it only
// while the player sees it and works in it: it gives it up when it goes out of sight, when a modal layer comes over
// it, and when a press lands outside it. A window that wants the keyboard back in its field puts it there itself.
class KeyboardFocus : public QObject {
public:
    explicit KeyboardFocus(QQuickWindow& window);
    ~KeyboardFocus() override;

    // A modal layer came into sight: what it covers can no longer be typed into.
    static void layer_shown(QQuickItem& layer);

protected:
    // Sees the presses before any item does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void give_up_if_hidden();

    QQuickWindow& window_;
    QPointer<QQuickItem> holder_;
    QMetaObject::Connection hiding_;
};

}  // namespace engine::detail
