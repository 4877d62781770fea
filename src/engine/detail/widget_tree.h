#pragma once

#include <QPointer>
#include <QQuickItem>
#include <unordered_map>

#include "engine/detail/layers.h"
#include "engine/detail/node.h"
#include "engine/widget.h"

class QQmlComponent;

namespace engine::detail {

// The layouts under data/qml, the kit aside.
std::vector<std::string> qml_files();
// The compiled form of a QML file under data/qml. It is kept for the life of the process.
QQmlComponent& qml_component(std::string_view file, bool in_background = false);
// The items under `root` that a path such as "A/B" names, nearest first; at most `limit` of them.
std::vector<QQuickItem*> find_items(QQuickItem* root, std::string_view path, std::size_t limit = SIZE_MAX);

class WidgetNode : public Node {
public:
    enum Event { click, press, release, pointer_enter, event_count };

    WidgetNode(Scene& scene, QQuickItem* item) : Node(scene), item(item) {}

    bool visible() const override { return item->isVisible(); }
    void set_visible(bool visible) override;
    Vec2 get(Channel channel) const override;
    void set(Channel channel, Vec2 value) override;
    void destroy() override;

    // Valid until `destroyed` is set.
    QQuickItem* item;
    std::array<std::vector<std::function<void()>>, event_count> handlers;
    bool connected = false;
    bool under_pointer = false;

private:
    Vec2 shake_;
    float shake_rotation_ = 0;
};

// The QML items of one scene, and the taps on them that wait for the next step.
class WidgetTree {
public:
    WidgetTree(Scene& scene, QQuickItem* layer);
    ~WidgetTree();

    Widget root() { return wrap(root_.get()); }
    LayerRoot& layers() { return *root_; }
    Widget mount(std::string_view qml_file, const Widget& parent);
    Widget wrap(QQuickItem* item);
    int item_count() const;

    void listen(WidgetNode& node, WidgetNode::Event event, std::function<void()> handler);
    void deliver_input();

    void destroy(QQuickItem* item);
    void sweep();

private:
    void forget(QQuickItem* item);
    void run_handlers(const Widget& widget, WidgetNode::Event event);

    Scene& scene_;
    std::unique_ptr<LayerRoot> root_;
    std::unordered_map<QQuickItem*, std::shared_ptr<WidgetNode>> nodes_;
    std::vector<std::shared_ptr<WidgetNode>> gone_;
    std::vector<QPointer<QQuickItem>> doomed_;
    std::vector<std::pair<Widget, WidgetNode::Event>> waiting_;
    std::vector<Widget> pointer_watchers_;
    // Ends the items' connections with the tree: what a Repeater made is deleted only later.
    QObject listener_;
};

}  // namespace engine::detail
