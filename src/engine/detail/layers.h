#pragma once

#include <QPointer>
#include <QQuickItem>
#include <cstdint>
#include <vector>

namespace engine::detail {

class Blocker;

// The root of one scene's widgets, and the order in which its modal layers came on screen. A layer that comes over
// another belongs to it and closes when that one closes, so that no dialog outlives the window that opened it.
// Two exceptions: a layer inside the closing one keeps its own state and merely goes out of sight with it, and one
// that came in the very step in which its opener closes was the way on from it and stays.
class LayerRoot : public QQuickItem {
    Q_OBJECT
public:
    using QQuickItem::QQuickItem;

    // Blockers report when they come into sight and go out of it, whether by their own flag or a parent's.
    static void shown(Blocker* layer);
    static void hidden(Blocker* layer);

    void next_step() { ++step_; }

private:
    struct Open {
        QPointer<Blocker> layer;
        QPointer<Blocker> opener;
        std::int64_t step;
    };

    static LayerRoot* of(QQuickItem* item);
    void forget_gone();

    std::vector<Open> open_;
    std::int64_t step_ = 0;
};

}  // namespace engine::detail
