#include "engine/detail/layers.h"

#include <algorithm>
#include <utility>

#include "engine/detail/items.h"
#include "engine/detail/stacking.h"

namespace engine::detail {
namespace {

// Whom a layer belongs to that `run` opened while acting for `opener`. Where that same run closed the opener, before
// or after it opened the layer, the layer was the way on from it and belongs to what the opener belonged to.
Origin owner(Origin opener, std::int64_t run) {
    while (opener && opener->closed_in == run) opener = opener->opener;
    return opener;
}

}  // namespace

LayerRoot* LayerRoot::of(QQuickItem* item) {
    return nearest<LayerRoot>(item);
}

void LayerRoot::forget_gone() {
    std::erase_if(open_, [](const Origin& open) { return !open->layer; });
}

Origin LayerRoot::origin_of(QQuickItem* item) const {
    Blocker* const layer = nearest<Blocker>(item);
    const auto entry = std::ranges::find_if(open_, [layer](const Origin& open) { return open->layer == layer; });
    return layer && entry != open_.end() ? *entry : nullptr;
}

Origin LayerRoot::acting_for() const {
    Origin origin = owner(acting_for_, run_);
    return origin && !origin->closed_in && origin->layer ? origin : nullptr;
}

void LayerRoot::shown(Blocker* layer) {
    LayerRoot* root = of(layer);
    if (!root) return;
    root->forget_gone();
    std::erase_if(root->open_, [layer](const Origin& open) { return open->layer == layer; });
    Origin opener = root->acting_for();
    if (opener) {
        Blocker* const from = opener->layer;
        // A layer inside another comes and goes with it, so it belongs to nothing outside that one.
        Blocker* const holder = nearest<Blocker>(layer->parentItem());
        const bool beside_holder = holder && from != holder && !holder->isAncestorOf(from);
        if (from == layer || layer->isAncestorOf(from) || beside_holder) opener = nullptr;
    }
    root->open_.push_back(std::make_shared<Showing>(Showing{layer, opener, root->run_}));
}

void LayerRoot::hidden(Blocker* layer) {
    LayerRoot* root = of(layer);
    if (!root) return;
    root->forget_gone();
    const auto entry = std::ranges::find_if(root->open_, [layer](const Origin& open) { return open->layer == layer; });
    if (entry == root->open_.end()) return;
    const Origin closed = *entry;
    root->open_.erase(entry);
    closed->closed_in = root->run_;

    std::vector<QPointer<Blocker>> closing;
    for (const Origin& open : root->open_) {
        if (owner(open->opener, open->shown_in) == closed && !layer->isAncestorOf(open->layer))
            closing.emplace_back(open->layer);
    }
    // Each closes the layers that came from it in turn.
    for (const QPointer<Blocker>& dialog : closing) {
        if (dialog) dialog->close();
    }
}

ActingFor::ActingFor(LayerRoot& root, Origin origin)
    : root_(root), acted_for_(std::exchange(root.acting_for_, std::move(origin))), run_(root.run_) {
    root.run_ = ++root.runs_;
}

ActingFor::~ActingFor() {
    root_.acting_for_ = std::move(acted_for_);
    root_.run_ = run_;
}

}  // namespace engine::detail
