#include "engine/detail/keyboard_focus.h"

#include <QEvent>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

#include "engine/detail/composition.h"
#include "engine/detail/items.h"
#include "engine/detail/stacking.h"

namespace engine::detail {
namespace {

std::vector<KeyboardFocus*>& all() {
    static std::vector<KeyboardFocus*> watchers;
    return watchers;
}

// The item that has the keyboard, if any: the window's root takes it when nothing else wants it.
QQuickItem* holder_of(const QQuickWindow* window) {
    QQuickItem* const holder = window ? window->activeFocusItem() : nullptr;
    return holder == (window ? window->contentItem() : nullptr) ? nullptr : holder;
}

bool outside(const QQuickItem& item, const QPointF& in_window) {
    return !item.contains(item.mapFromScene(in_window));
}

bool overlap(const QQuickItem& one, const QQuickItem& other) {
    return one.mapRectToScene(one.boundingRect()).intersects(other.mapRectToScene(other.boundingRect()));
}

// Whether a modal layer in sight lies over the item, one that holds it aside. A small one beside it, such as a
// result box, leaves it free.
bool covered(QQuickItem* item, QQuickItem* under) {
    if (!under->isVisible()) return false;
    const auto* layer = qobject_cast<const Blocker*>(under);
    if (layer && layer->blocking() && !under->isAncestorOf(item) && overlap(*under, *item) && drawn_over(under, item))
        return true;
    const QList<QQuickItem*> children = under->childItems();
    return std::ranges::any_of(children, [item](QQuickItem* child) { return covered(item, child); });
}

}  // namespace

KeyboardFocus::KeyboardFocus(QQuickWindow& window) : window_(window) {
    all().push_back(this);
    connect(&window_, &QQuickWindow::activeFocusItemChanged, this, &KeyboardFocus::follow);
}

KeyboardFocus::~KeyboardFocus() {
    std::erase(all(), this);
}

void KeyboardFocus::layer_shown(QQuickItem& layer) {
    for (KeyboardFocus* watcher : all()) {
        if (&watcher->window_ == layer.window()) watcher->check();
    }
}

void KeyboardFocus::pointer_event(const QPointerEvent& event) {
    const auto type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::TouchBegin && type != QEvent::TouchUpdate) return;
    QQuickItem* const holder = holder_of(&window_);
    if (!holder) return;
    const auto presses = [](const QEventPoint& point) { return point.state() == QEventPoint::Pressed; };
    const auto outside_holder = [&](const QEventPoint& point) {
        return presses(point) && outside(*holder, point.scenePosition());
    };
    if (!std::ranges::any_of(event.points(), presses)) return;
    Composition::finish_in(*holder);
    if (std::ranges::any_of(event.points(), outside_holder)) holder->setFocus(false);
}

// Focus may also go to an item that is hidden or covered already.
void KeyboardFocus::follow() {
    QObject::disconnect(hiding_);
    holder_ = holder_of(&window_);
    if (!holder_) return;
    hiding_ = connect(holder_, &QQuickItem::visibleChanged, this, &KeyboardFocus::check);
    check();
}

void KeyboardFocus::check() {
    QQuickItem* const holder = holder_of(&window_);
    if (holder && (!holder->isVisible() || covered(holder, window_.contentItem()))) holder->setFocus(false);
}

}  // namespace engine::detail
