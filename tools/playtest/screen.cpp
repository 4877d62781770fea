/*
 * Looks into a stage's live item tree for what can be read and tapped, and feeds input events to
 * its window. find() turns a name into an item and reach() turns that item into a point for
 * send_mouse(). Both reach() and buttons() ask taker_at() who would get a press at an item's
 * centre, once Scrolling has moved the lists around it. find(), buttons() and labels() lay the
 * stage out first; reach() does not.
 */
#include "playtest/screen.h"

#include <fmt/core.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <map>

#include "base/text.h"
#include "engine/detail/items.h"
#include "engine/detail/stacking.h"
#include "engine/detail/widget_tree.h"

namespace playtest {
namespace {

std::string name_of(const QQuickItem* item) {
    return item->objectName().toStdString();
}

// With the names of at most that many named ancestors before it.
std::string path_of(const QQuickItem* item, int ancestors = 99) {
    std::string path = name_of(item);
    for (item = item->parentItem(); item && ancestors > 0; item = item->parentItem()) {
        if (item->objectName().isEmpty()) continue;
        // An unnamed item gets no trailing slash. An "ok" in an unnamed row in "shop" in "hub"
        // gives "shop/ok" for one ancestor, as the row is not counted.
        path.insert(0, name_of(item) + (path.empty() ? "" : "/"));
        --ancestors;
    }
    return path;
}

template <class T>
void collect_visible(QQuickItem* item, std::vector<T*>& found) {
    // A hidden parent hides its children too. Parents come before children in the result, which
    // sets the order of buttons() and labels().
    if (!item->isVisible()) return;
    if (auto* match = qobject_cast<T*>(item)) found.push_back(match);
    for (QQuickItem* child : item->childItems()) collect_visible(child, found);
}

// The item that a press at that point of the window goes to.
QQuickItem* taker_at(QQuickItem* item, QPointF point) {
    const bool inside = item->contains(item->mapFromScene(point));
    // Children may stick out of a parent that does not clip, so a point outside ends the search
    // only where the parent clips.
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside)) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z are drawn in their own order, so the sort must be stable; walking it
    // backwards asks the topmost child first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* taker = taker_at(*child, point)) return taker;
    }
    // A list that is not interactive still accepts the left button but lets the press through to
    // what lies behind it.
    const bool idle_list = item->inherits("QQuickFlickable") && !item->property("interactive").toBool();
    return inside && (item->acceptedMouseButtons() & Qt::LeftButton) && !idle_list ? item : nullptr;
}

// Scrolls the lists around an item so that it shows, and can put them back.
class Scrolling {
public:
    // Goes from the innermost list outwards and measures each place anew, so an outer list scrolls
    // only by what is still missing.
    explicit Scrolling(const QQuickItem& item) {
        for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
            if (!view->inherits("QQuickFlickable")) continue;
            const QRectF place = item.mapRectToItem(view, item.boundingRect());
            scroll(view, "contentX", place.left(), place.right(), view->width());
            scroll(view, "contentY", place.top(), place.bottom(), view->height());
        }
    }

    void undo() const {
        // No destructor does this, since reach() has to leave the lists scrolled for the press
        // that follows.
        for (const Move& move : moves_) move.view->setProperty(move.property, move.before);
    }

private:
    struct Move {
        QQuickItem* view;
        const char* property;
        qreal before;
    };

    void scroll(QQuickItem* view, const char* property, qreal from, qreal to, qreal extent) {
        // Places are relative to the visible part of the list. With an extent of 300, an item from
        // 280 to 340 shifts the content by 40, and one that starts at -20 by -20.
        const qreal shift = from < 0 ? from : std::max(0.0, to - extent);
        if (shift == 0) return;
        moves_.push_back({view, property, view->property(property).toReal()});
        view->setProperty(property, moves_.back().before + shift);
    }

    std::vector<Move> moves_;
};

// A caption that runs over the edge of the button that it lies on looks as cut as one that is. It is held to the
// face under it, so that a badge may sit on the button's corner.
bool spills_off_its_button(const engine::detail::TextItem& label) {
    const QQuickItem* face = engine::detail::nearest<const engine::detail::Panel>(label.parentItem());
    if (!engine::detail::nearest<const engine::detail::TapArea>(face)) return false;
    const QRectF text = label.mapRectToItem(face, label.text_rect());
    return !face->boundingRect().adjusted(-1, -1, 1, 1).contains(text);
}

QPointF centre_of(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

}  // namespace

QQuickItem* Screen::find(const std::string& name) const {
    stage_.lay_out();
    const auto matches = engine::detail::find_items(root(), name);
    std::vector<QQuickItem*> shown;
    std::ranges::copy_if(matches, std::back_inserter(shown), &QQuickItem::isVisible);
    if (shown.size() > 1) {
        std::vector<std::string> paths;
        for (const QQuickItem* item : shown) paths.push_back(path_of(item));
        throw std::runtime_error(fmt::format("{} could be {}", name, base::join(paths, " or ")));
    }
    // A hidden match is returned when none is shown, so that reach() can say that it is hidden.
    return !shown.empty() ? shown[0] : !matches.empty() ? matches[0] : nullptr;
}

QPointF Screen::reach(QQuickItem& button) const {
    const std::string name = name_of(&button);
    if (!button.isVisible()) throw std::runtime_error(name + " is hidden");
    if (!button.isEnabled()) throw std::runtime_error(name + " is disabled");
    // Not undone when a point is returned, because that point holds only while the lists stay
    // scrolled this way.
    const Scrolling scrolling(button);
    const QQuickItem* taker = taker_at(root(), centre_of(button));
    if (taker == &button || button.isAncestorOf(taker)) return centre_of(button);
    // A caption or a picture may be tapped for the button that it lies on.
    if (qobject_cast<const engine::detail::TapArea*>(taker) && !button.acceptedMouseButtons() &&
        taker->isAncestorOf(&button)) {
        return centre_of(button);
    }
    scrolling.undo();
    throw std::runtime_error(taker ? fmt::format("{} is covered by {}", name, path_of(taker)) : name + " takes no tap");
}

std::vector<std::string> Screen::buttons() const {
    stage_.lay_out();
    std::vector<QQuickItem*> shown;
    collect_visible(root(), shown);
    // Most names are unique on screen already, which saves a search for each.
    std::map<QString, int> shown_names;
    // Counts all shown items and not just tap areas, because find() also trips over a caption of
    // the same name.
    for (const QQuickItem* item : shown) ++shown_names[item->objectName()];
    std::vector<std::string> names;
    for (QQuickItem* button : shown) {
        if (!qobject_cast<engine::detail::TapArea*>(button)) continue;
        const Scrolling scrolling(*button);
        const bool reached = taker_at(root(), centre_of(*button)) == button;
        // Put back before the next button, so that each is tried from the same position.
        scrolling.undo();
        if (!reached) continue;
        const bool unique = !button->objectName().isEmpty() && shown_names[button->objectName()] == 1;
        names.push_back(unique ? name_of(button) : unique_name(button));
    }
    return names;
}

std::vector<Label> Screen::labels() const {
    stage_.lay_out();
    std::vector<engine::detail::TextItem*> shown;
    collect_visible(root(), shown);
    std::vector<Label> labels;
    for (const auto* label : shown) {
        if (label->text().isEmpty()) continue;
        // An unnamed caption goes by its nearest named ancestor: one in "bt_start" is listed as
        // "bt_start".
        const std::string name = label->objectName().isEmpty() ? path_of(label, 1) : name_of(label);
        labels.push_back({name, label->text().toStdString(), label->overflows() || spills_off_its_button(*label)});
    }
    return labels;
}

void Screen::send_mouse(Mouse action, QPointF at) {
    const auto type = action == Mouse::press  ? QEvent::MouseButtonPress
                      : action == Mouse::move ? QEvent::MouseMove
                                              : QEvent::MouseButtonRelease;
    // No button causes a move, but the left one is held during it, so each move sent here is a
    // drag.
    QMouseEvent event(type, at, at, at, action == Mouse::move ? Qt::NoButton : Qt::LeftButton,
                      action == Mouse::release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Far apart, so that a drag never turns into a flick, which would run on in real time.
    event.setTimestamp(timestamp_ += 1000);
    QCoreApplication::sendEvent(&stage_.window(), &event);
}

void Screen::send_back_key() const {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&stage_.window(), &event);
    }
}

void Screen::send_touch_cancel() const {
    // Static, because the event only points to its device.
    static const QPointingDevice touchscreen("touchscreen", 1, QInputDevice::DeviceType::TouchScreen,
                                             QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position,
                                             10, 0);
    QTouchEvent event(QEvent::TouchCancel, &touchscreen);
    QCoreApplication::sendEvent(&stage_.window(), &event);
}

QQuickItem* Screen::root() const {
    return stage_.window().contentItem();
}

std::string Screen::unique_name(QQuickItem* item) const {
    if (item->objectName().isEmpty()) throw std::runtime_error("a button in " + path_of(item) + " has no name");
    // Of two shown buttons "ok", one in "shop" and one in "bag", neither is unique by its bare
    // name, so they become "shop/ok" and "bag/ok". Hidden items do not count, as find() prefers
    // shown ones too.
    for (int ancestors = 0; ancestors < 8; ++ancestors) {
        std::string path = path_of(item, ancestors);
        if (std::ranges::count_if(engine::detail::find_items(root(), path), &QQuickItem::isVisible) == 1) return path;
    }
    throw std::runtime_error("several buttons are named " + path_of(item));
}

}  // namespace playtest
