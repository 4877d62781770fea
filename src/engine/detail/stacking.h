#pragma once

class QQuickItem;

namespace engine::detail {

// Whether `item` is drawn over `other`: an item over its parents, and of two siblings the higher z, or else the later.
bool drawn_over(QQuickItem* item, QQuickItem* other);

}  // namespace engine::detail
