/*
 * Decides which of two items is painted on top, by comparing their lines of ancestors from the
 * root down to where they part.
 */
#include "engine/detail/stacking.h"

#include <QQuickItem>
#include <vector>

namespace engine::detail {
namespace {

std::vector<QQuickItem*> line_of(QQuickItem* item) {
    std::vector<QQuickItem*> line;
    for (; item; item = item->parentItem()) line.insert(line.begin(), item);
    return line;
}

}  // namespace

bool drawn_over(QQuickItem* item, QQuickItem* other) {
    const auto mine = line_of(item);
    const auto theirs = line_of(other);
    std::size_t split = 0;
    while (split < mine.size() && split < theirs.size() && mine[split] == theirs[split]) ++split;
    // Items without a common root have no order between them.
    if (split == 0) return false;
    // Here the other is the item itself, which gives false, or one of its ancestors.
    if (split == theirs.size()) return split < mine.size();
    if (split == mine.size()) return false;
    QQuickItem* const ours = mine[split];
    QQuickItem* const rival = theirs[split];
    if (ours->z() != rival->z()) return ours->z() > rival->z();
    const QList<QQuickItem*> siblings = mine[split - 1]->childItems();
    return siblings.indexOf(ours) > siblings.indexOf(rival);
}

}  // namespace engine::detail
