/*
 * Keeps the QML items of a scene and hands out widgets for them. Mounting a layout creates its
 * item, parents it and wraps it in a node that holds the handlers and shake of that item. Taps are
 * queued as Qt signals them and reach their handlers in deliver_input, which then looks for
 * pointers that have moved onto a watched item. A destroyed item leaves the tree at once but is
 * freed in sweep, so a handler can destroy the item it runs for.
 */
#include "engine/detail/widget_tree.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>
#include <map>

#include "base/text.h"
#include "engine/detail/data_folder.h"
#include "engine/detail/items.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine::detail {
namespace {

// The engine belongs to the application object, which must therefore exist before the first call.
// The item types are registered first, so that layouts can name them.
QQmlEngine& qml_engine() {
    static QQmlEngine* const engine = [] {
        register_items();
        auto* made = new QQmlEngine(QCoreApplication::instance());
        made->addImportPath(data_path("qml"));
        made->setOutputWarningsToStandardError(false);
        QObject::connect(made, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings) report_fault(warning.toString().toStdString());
        });
        return made;
    }();
    return *engine;
}

// Searches breadth first below the root. A name may match at any depth under the match before it,
// so "A/B" also finds a B that lies several items below an A. The queue grows during the walk,
// hence the index.
void collect(QQuickItem* root, const std::vector<QString>& names, std::size_t depth, std::size_t limit,
             std::vector<QQuickItem*>& found) {
    QList<QQuickItem*> queue = root->childItems();
    for (qsizetype i = 0; i < queue.size() && found.size() < limit; ++i) {
        QQuickItem* item = queue[i];
        if (item->objectName() == names[depth]) {
            if (depth + 1 < names.size()) {
                // With one A inside another, a B below both is reached twice, but it is listed
                // once.
                collect(item, names, depth + 1, limit, found);
            } else if (std::ranges::find(found, item) == found.end()) {
                found.push_back(item);
            }
        }
        queue.append(item->childItems());
    }
}

int count_items(const QQuickItem* item) {
    int count = 1;
    for (const QQuickItem* child : item->childItems()) count += count_items(child);
    return count;
}

// An item without a parent is measured from the point zero.
QPointF half_of(const QQuickItem* item) {
    return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

}  // namespace

std::vector<std::string> qml_files() {
    const QDir folder(data_path("qml"));
    std::vector<std::string> files;
    for (QDirIterator walk(folder.path(), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
        const QString file = folder.relativeFilePath(walk.next());
        if (!file.startsWith("ui/")) files.push_back(file.toStdString());
    }
    return files;
}

// A component that is replaced here still belongs to the engine, so references handed out earlier
// stay valid. One that failed to compile is kept too, and is not tried again.
QQmlComponent& qml_component(std::string_view file, bool in_background) {
    static std::map<std::string, QQmlComponent*, std::less<>> components;
    auto entry = components.find(file);
    // Asking again for a file that is still being compiled waits for that work to finish.
    if (entry == components.end() || (entry->second->isLoading() && !in_background)) {
        const auto mode = in_background ? QQmlComponent::Asynchronous : QQmlComponent::PreferSynchronous;
        const QUrl url = QUrl::fromLocalFile(data_path("qml/") + to_qt(file));
        entry =
            components.insert_or_assign(std::string(file), new QQmlComponent(&qml_engine(), url, mode, &qml_engine()))
                .first;
    }
    return *entry->second;
}

std::vector<QQuickItem*> find_items(QQuickItem* root, std::string_view path, std::size_t limit) {
    std::vector<QString> names;
    for (const std::string& name : base::split(path, "/")) names.push_back(to_qt(name));
    std::vector<QQuickItem*> found;
    collect(root, names, 0, limit, found);
    return found;
}

// An item's isVisible also depends on its parents, so showing an item inside a hidden one changes
// nothing and is not announced.
void WidgetNode::set_visible(bool visible) {
    const bool before = item->isVisible();
    item->setVisible(visible);
    if (item->isVisible() != before) scene.visibility_changed();
}

// Positions run from the parent's centre to the item's centre, with y up. A 100 by 40 item at
// (690, 240) in a 1280 by 720 parent is at (100, 100). The item itself carries the shake, so it is
// taken off again here.
Vec2 WidgetNode::get(Channel channel) const {
    const QPointF centre = item->position() + half_of(item) - half_of(item->parentItem());
    switch (channel) {
        case Channel::position: return Vec2{static_cast<float>(centre.x()), static_cast<float>(-centre.y())} - shake_;
        case Channel::scale: return Vec2{1, 1} * static_cast<float>(item->scale());
        case Channel::rotation: return {static_cast<float>(-item->rotation()) - shake_rotation_};
        case Channel::alpha: return {static_cast<float>(item->opacity())};
        case Channel::shake: return shake_;
        case Channel::shake_rotation: return {shake_rotation_};
    }
    return {};
}

// The inverse of get: a new position or rotation keeps the current shake on top of it.
void WidgetNode::set(Channel channel, Vec2 value) {
    const Vec2 shaken = value + shake_;
    const Vec2 jolt = value - shake_;
    switch (channel) {
        case Channel::position:
            item->setPosition(QPointF(shaken.x, -shaken.y) - half_of(item) + half_of(item->parentItem()));
            break;
        case Channel::scale: item->setScale(value.x); break;
        case Channel::rotation: item->setRotation(-(value.x + shake_rotation_)); break;
        case Channel::alpha: item->setOpacity(value.x); break;
        case Channel::shake:
            // Moves by the difference only: a shake that goes from 3 to 5 shifts the item by 2.
            item->setPosition(item->position() + QPointF(jolt.x, -jolt.y));
            shake_ = value;
            break;
        case Channel::shake_rotation:
            item->setRotation(item->rotation() - (value.x - std::exchange(shake_rotation_, value.x)));
            break;
    }
}

void WidgetNode::destroy() {
    scene.widgets().destroy(item);
}

// The tree owns the root; the layer is only its visual parent.
WidgetTree::WidgetTree(Scene& scene, QQuickItem* layer) : scene_(scene), root_(std::make_unique<LayerRoot>()) {
    root_->setSize({canvas_size.x, canvas_size.y});
    root_->setParentItem(layer);
}

WidgetTree::~WidgetTree() {
    // Items call back into the lists below as they go.
    root_.reset();
}

// Throws if the parent has no widget node or the layout yields no item. The item gets its parents
// before completeCreate, so that its onCompleted handlers already find it in place. The QObject
// parent owns it, and the parent item shows it.
Widget WidgetTree::mount(std::string_view qml_file, const Widget& parent) {
    const auto* holder = dynamic_cast<WidgetNode*>(parent.node());
    if (!holder) throw std::logic_error(fmt::format("{} has no parent to be mounted on", qml_file));
    QQmlComponent& component = qml_component(qml_file);
    auto* item =
        component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(qml_engine().rootContext())) : nullptr;
    if (!item) throw std::runtime_error(fmt::format("{}: {}", qml_file, component.errorString().toStdString()));
    item->setParent(holder->item);
    item->setParentItem(holder->item);
    component.completeCreate();
    return wrap(item);
}

// An item has one node however often it is wrapped, so handlers and shake are shared by its
// widgets. The entry must go with the item, or a later item at the same address would inherit it.
Widget WidgetTree::wrap(QQuickItem* item) {
    auto& node = nodes_[item];
    if (!node) {
        node = std::make_shared<WidgetNode>(scene_, item);
        QObject::connect(item, &QObject::destroyed, &listener_, [this, item] { forget(item); });
    }
    return Widget(node);
}

int WidgetTree::item_count() const {
    return count_items(root_.get());
}

void WidgetTree::listen(WidgetNode& node, WidgetNode::Event event, std::function<void()> handler) {
    const Widget widget(node.weak_from_this());
    node.handlers[event].push_back(std::move(handler));
    // Any item can watch for pointers; the other events need a TapArea. A node joins the watchers
    // with its first handler only, or it would be tested twice in a step.
    if (event == WidgetNode::pointer_enter) {
        if (node.handlers[event].size() == 1) pointer_watchers_.push_back(widget);
        return;
    }
    auto* button = qobject_cast<TapArea*>(node.item);
    if (!button) return report_fault(fmt::format("{} is not a button", widget.name()));
    // The signals are connected once and queue all three tap events; run_handlers drops those
    // without a handler.
    if (std::exchange(node.connected, true)) return;
    QObject::connect(button, &TapArea::clicked, &listener_,
                     [this, widget] { waiting_.emplace_back(widget, WidgetNode::click); });
    QObject::connect(button, &TapArea::downChanged, &listener_, [this, widget, button] {
        waiting_.emplace_back(widget, button->down() ? WidgetNode::press : WidgetNode::release);
    });
}

// The queue is emptied before the first handler runs, so taps that arrive meanwhile wait for the
// next step.
void WidgetTree::deliver_input() {
    root_->next_step();
    for (const auto& [widget, event] : std::exchange(waiting_, {})) {
        // An earlier tap of this step may have closed its window. A release always comes, so nothing stays held.
        if (widget.visible() || event == WidgetNode::release) run_handlers(widget, event);
    }

    std::erase_if(pointer_watchers_, [](const Widget& widget) { return !widget; });
    // Walks a copy, since a handler may add a watcher.
    for (const Widget& widget : std::vector(pointer_watchers_)) {
        auto* node = static_cast<WidgetNode*>(widget.node());
        if (!node) continue;
        const bool under = node->visible() && std::ranges::any_of(input().pointers(), [&](Vec2 at) {
                               // From the centre with y up to the top left corner with y down: (0,
                               // 0) becomes (640, 360), and (-640, 360) becomes (0, 0).
                               const QPointF on_canvas(at.x + canvas_size.x / 2, canvas_size.y / 2 - at.y);
                               return node->item->contains(node->item->mapFromItem(root_.get(), on_canvas));
                           });
        // Only the change from outside to inside counts. Hiding the item resets this, so one that
        // reappears under a resting pointer is entered again.
        if (!std::exchange(node->under_pointer, under) && under) run_handlers(widget, WidgetNode::pointer_enter);
    }
}

void WidgetTree::run_handlers(const Widget& widget, WidgetNode::Event event) {
    const auto* node = static_cast<WidgetNode*>(widget.node());
    if (!node || node->handlers[event].empty()) return;
    const ActingFor acting(*root_, root_->origin_of(node->item));
    // The handlers are copied, because one of them may add another to the same list.
    scene_.handle([handlers = node->handlers[event]] {
        for (const auto& handler : handlers) handler();
    });
}

void WidgetTree::destroy(QQuickItem* item) {
    item->setVisible(false);
    item->setParentItem(nullptr);
    // The item is still a QObject child of its old holder and may be deleted along with it before
    // sweep; the QPointer is null then.
    doomed_.emplace_back(item);
    QList<QQuickItem*> queue{item};
    // The whole subtree is forgotten now, so that widgets inside it count as destroyed although
    // their items still exist.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        forget(queue[i]);
        queue.append(queue[i]->childItems());
    }
    scene_.visibility_changed();
}

void WidgetTree::sweep() {
    for (const auto& item : std::exchange(doomed_, {})) delete item.data();
    gone_.clear();
    // What a Repeater dropped waits for this, and a headless game has no event loop to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An item may come here twice, from destroy and from its destroyed signal, or may have no node;
// then nothing is left to do.
void WidgetTree::forget(QQuickItem* item) {
    auto entry = nodes_.extract(item);
    if (!entry) return;
    entry.mapped()->destroyed = true;
    // Keeps the node alive until sweep, because WidgetNode::destroy leads here from a method of
    // that same node.
    gone_.push_back(std::move(entry.mapped()));
}

}  // namespace engine::detail
