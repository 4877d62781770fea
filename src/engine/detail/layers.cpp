#include "engine/detail/layers.h"

#include <algorithm>

#include "engine/detail/items.h"
#include "engine/detail/stacking.h"

namespace engine::detail {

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

Origin LayerRoot::open_or_way_on(Origin origin) const {
    while (origin && origin->closed_in) origin = *origin->closed_in == step_ ? origin->opener : nullptr;
    return origin && origin->layer ? origin : nullptr;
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
    root->open_.push_back(std::make_shared<Showing>(Showing{layer, opener, root->step_}));
}

void LayerRoot::hidden(Blocker* layer) {
    LayerRoot* root = of(layer);
    if (!root) return;
    root->forget_gone();
    const auto entry = std::ranges::find_if(root->open_, [layer](const Origin& open) { return open->layer == layer; });
    if (entry == root->open_.end()) return;
    const Origin closed = *entry;
    root->open_.erase(entry);
    closed->closed_in = root->step_;

    std::vector<QPointer<Blocker>> closing;
    for (const Origin& open : root->open_) {
        if (open->opener != closed || layer->isAncestorOf(open->layer)) continue;
        if (open->shown_in == root->step_) {
            open->opener = closed->opener;
        } else {
            closing.emplace_back(open->layer);
        }
    }
    // Each closes the layers that came from it in turn.
    for (const QPointer<Blocker>& dialog : closing) {
        if (dialog) dialog->close();
    }
}

}  // namespace engine::detail
