#pragma once

#include <QPointer>
#include <QQuickItem>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine::detail {

class Blocker;

// One time that a modal layer is in sight, from when it comes into sight until it goes out of it.
struct Showing {
    QPointer<Blocker> layer;
    std::shared_ptr<Showing> opener;  // the showing that it came from, if it is to close with it
    std::int64_t shown_in = 0;
    std::optional<std::int64_t> closed_in;
};
// The layer that a handler acts for: the one that holds the button pressed, if it is still open.
using Origin = std::shared_ptr<Showing>;

// The root of one scene's widgets, and which of its modal layers came from which. A layer belongs to the layer that
// held the button whose press opened it, also when it opens after a wait that the press began (a reply, say), so long
// as that layer stayed open meanwhile. A layer opened from the scene itself, or that came by itself (a result, a
// countdown, a notice), belongs to none, and those drawn beneath it have no say in that.
//
// When a layer closes, those that belong to it close too, each as its own close button would. Two exceptions: a layer
// inside the closing one keeps its own state and merely goes out of sight with it, and one that came in the very step
// in which its opener closes was the way on from it and stays, as if it had come from the opener's own opener.
class LayerRoot : public QQuickItem {
    Q_OBJECT
public:
    using QQuickItem::QQuickItem;

    // Blockers report when they come into sight and go out of it, whether by their own flag or a parent's.
    static void shown(Blocker* layer);
    static void hidden(Blocker* layer);

    void next_step() { ++step_; }

    // The open layer that holds `item`, the item itself included.
    Origin origin_of(QQuickItem* item) const;
    // What the running handler acts for. Input handlers act for the layer that holds their button, and the timers
    // and routines that a handler arms act for what it acted for.
    Origin acting_for() const { return open_or_way_on(acting_for_); }
    // Returns what was acted for before.
    Origin act_for(Origin origin) { return std::exchange(acting_for_, std::move(origin)); }

private:
    static LayerRoot* of(QQuickItem* item);
    // A layer that closed in this step stands for its own opener: what comes from it now is the way on from it.
    Origin open_or_way_on(Origin origin) const;
    void forget_gone();

    std::vector<Origin> open_;  // in the order in which they came
    Origin acting_for_;
    std::int64_t step_ = 0;
};

}  // namespace engine::detail
