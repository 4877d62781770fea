#include "engine/detail/layers.h"

#include <algorithm>

#include "engine/detail/items.h"
#include "engine/detail/stacking.h"

namespace engine::detail {
LayerRoot* LayerRoot::of(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (auto* root = qobject_cast<LayerRoot*>(item)) return root;
    }
    return nullptr;
}

void LayerRoot::forget_gone() {
    std::erase_if(open_, [](const Open& open) { return !open.layer; });
}

void LayerRoot::shown(Blocker* layer) {
    LayerRoot* root = of(layer);
    if (!root) return;
    root->forget_gone();
    std::erase_if(root->open_, [layer](const Open& open) { return open.layer == layer; });
    // The newest layer in sight that this one covers is the one that it came from.
    Blocker* opener = nullptr;
    for (auto open = root->open_.rbegin(); open != root->open_.rend() && !opener; ++open) {
        Blocker* candidate = open->layer;
        if (candidate->isVisible() && !layer->isAncestorOf(candidate) && drawn_over(layer, candidate))
            opener = candidate;
    }
    root->open_.push_back({layer, opener, root->step_});
}

void LayerRoot::hidden(Blocker* layer) {
    LayerRoot* root = of(layer);
    if (!root) return;
    root->forget_gone();
    const auto entry = std::ranges::find_if(root->open_, [layer](const Open& open) { return open.layer == layer; });
    if (entry == root->open_.end()) return;
    const QPointer<Blocker> way_back = entry->opener;
    root->open_.erase(entry);

    std::vector<QPointer<Blocker>> closing;
    for (Open& open : root->open_) {
        if (open.opener != layer || layer->isAncestorOf(open.layer)) continue;
        if (open.step == root->step_) {
            open.opener = way_back;
        } else {
            closing.emplace_back(open.layer);
        }
    }
    // Each closes the layers that came from it in turn.
    for (const QPointer<Blocker>& dialog : closing) {
        if (dialog) dialog->setVisible(false);
    }
}

}  // namespace engine::detail
