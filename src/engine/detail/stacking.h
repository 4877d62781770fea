#pragma once

#include <QQuickItem>

namespace engine::detail {

// Whether `item` is drawn over `other`: an item over its parents, and of two siblings the higher z, or else the later.
bool drawn_over(QQuickItem* item, QQuickItem* other);

// The nearest `T` among the item and the items that hold it.
template <class T, class Item>
T* nearest(Item* item) {
    for (; item; item = item->parentItem()) {
        if (auto* found = qobject_cast<T*>(item)) return found;
    }
    return nullptr;
}

}  // namespace engine::detail
