#pragma once

#include <QPointer>
#include <QQuickItem>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine::detail {

class Blocker;

// One time that a modal layer is in sight, from when it comes into sight until it goes out of it. Runs are the
// handlers that showed and hid it (see ActingFor).
struct Showing {
    QPointer<Blocker> layer;
    std::shared_ptr<Showing> opener;  // what acted for the run that showed it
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
// inside the closing one keeps its own state and merely goes out of sight with it, and one that the very handler
// which closes the opener opened, before the close or after it, was the way on from it and stays, as if it had come
// from the opener's own opener. What any other handler opened stays with the opener, and closes with it.
class LayerRoot : public QQuickItem {
    Q_OBJECT
public:
    using QQuickItem::QQuickItem;

    // Blockers report when they come into sight and go out of it, whether by their own flag or a parent's.
    static void shown(Blocker* layer);
    static void hidden(Blocker* layer);

    // What is shown or hidden between the handlers of a step is a run of its own.
    void next_step() { run_ = ++runs_; }

    // The open layer that holds `item`, the item itself included.
    Origin origin_of(QQuickItem* item) const;
    // What the running handler acts for, if it is open. Input handlers act for the layer that holds their button,
    // and the timers and routines that a handler arms act for what it acted for.
    Origin acting_for() const;

private:
    friend class ActingFor;

    static LayerRoot* of(QQuickItem* item);
    void forget_gone();

    std::vector<Origin> open_;  // in the order in which they came
    Origin acting_for_;
    std::int64_t runs_ = 0;
    std::int64_t run_ = 0;
};

// For as long as it lives, the code that runs is one handler of its own, acting for `origin`: the layers that it
// opens belong to that one (or, if the handler closed it, are the way on from it), and so do the timers and routines
// that it arms. Afterwards what ran before acts again.
class ActingFor {
public:
    // A guard that is not kept would end at once.
    [[nodiscard]] ActingFor(LayerRoot& root, Origin origin);
    ~ActingFor();
    ActingFor(const ActingFor&) = delete;
    ActingFor& operator=(const ActingFor&) = delete;

private:
    LayerRoot& root_;
    Origin acted_for_;
    std::int64_t run_;
};

}  // namespace engine::detail
