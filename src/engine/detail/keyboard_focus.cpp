#include "engine/detail/keyboard_focus.h"

#include <QEvent>
#include <QQuickWindow>
#include <algorithm>

#include "engine/detail/stacking.h"

namespace engine::detail {
namespace {

// The item that has the keyboard, if any: the window's root takes it when nothing else wants it.
QQuickItem* holder_of(const QQuickWindow* window) {
    QQuickItem* const holder = window ? window->activeFocusItem() : nullptr;
    return holder == (window ? window->contentItem() : nullptr) ? nullptr : holder;
}

bool outside(const QQuickItem& item, const QPointF& in_window) {
    return !item.contains(item.mapFromScene(in_window));
}

}  // namespace

KeyboardFocus::KeyboardFocus(QQuickWindow& window) : window_(window) {
    window_.installEventFilter(this);
    connect(&window_, &QQuickWindow::activeFocusItemChanged, this, &KeyboardFocus::follow);
}

KeyboardFocus::~KeyboardFocus() {
    window_.removeEventFilter(this);
}

void KeyboardFocus::layer_shown(QQuickItem& layer) {
    QQuickItem* const holder = holder_of(layer.window());
    if (holder && !layer.isAncestorOf(holder) && drawn_over(&layer, holder)) holder->setFocus(false);
}

bool KeyboardFocus::eventFilter(QObject*, QEvent* event) {
    QQuickItem* const holder = holder_of(&window_);
    if (!holder) return false;
    const auto pressed_outside = [holder](const QEventPoint& point) {
        return point.state() == QEventPoint::Pressed && outside(*holder, point.scenePosition());
    };
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin || type == QEvent::TouchUpdate) {
        if (std::ranges::any_of(static_cast<QPointerEvent*>(event)->points(), pressed_outside)) holder->setFocus(false);
    }
    return false;
}

// Focus may also go to an item that is hidden already.
void KeyboardFocus::follow() {
    QObject::disconnect(hiding_);
    holder_ = holder_of(&window_);
    if (!holder_) return;
    hiding_ = connect(holder_, &QQuickItem::visibleChanged, this, &KeyboardFocus::give_up_if_hidden);
    give_up_if_hidden();
}

void KeyboardFocus::give_up_if_hidden() {
    if (holder_ && !holder_->isVisible()) holder_->setFocus(false);
}

}  // namespace engine::detail
