/*
 * Turns calls on a Widget handle into work on the QML item behind it. Reads and writes go by
 * property name through item_with, which looks the name up in the meta-object first, because
 * setProperty would otherwise add an unknown name as a dynamic property. Handlers go through
 * listen to the widget tree of the node's scene. Without a widget node, reads give empty values
 * and writes do nothing, but child throws.
 */
#include "engine/widget.h"

#include <algorithm>

#include "engine/detail/data_folder.h"
#include "engine/detail/image_cache.h"
#include "engine/detail/items.h"
#include "engine/detail/widget_tree.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
namespace {

using detail::WidgetNode;

WidgetNode* node_of(const Widget& widget) {
    return dynamic_cast<WidgetNode*>(widget.node());
}

// Null, with a reported fault, if the widget's type lacks the property.
QQuickItem* item_with(const Widget& widget, const char* property) {
    const WidgetNode* node = node_of(widget);
    if (!node) return nullptr;
    if (node->item->metaObject()->indexOfProperty(property) >= 0) return node->item;
    // name() comes back through item_with for objectName, which every QObject declares, so this
    // report cannot call itself without end.
    report_fault(fmt::format("the widget {} has no {}", widget.name(), property));
    return nullptr;
}

// A failed lookup gives an invalid QVariant, which text() turns into an empty string and number()
// into 0.
QVariant read(const Widget& widget, const char* property) {
    const QQuickItem* item = item_with(widget, property);
    return item ? item->property(property) : QVariant();
}

void write(const Widget& widget, const char* property, const QVariant& value) {
    if (QQuickItem* item = item_with(widget, property)) item->setProperty(property, value);
}

void listen(const Widget& widget, WidgetNode::Event event, std::function<void()> handler) {
    if (WidgetNode* node = node_of(widget)) node->scene.widgets().listen(*node, event, std::move(handler));
}

}  // namespace

Widget Widget::child(std::string_view name) const {
    const WidgetNode* node = node_of(*this);
    // A null node leaves the list empty and so ends in the throw below, which is why node needs no
    // further test after it.
    const auto found = node ? detail::find_items(node->item, name, 1) : std::vector<QQuickItem*>();
    if (found.empty()) throw std::runtime_error(fmt::format("no widget {} under \"{}\"", name, this->name()));
    return node->scene.widgets().wrap(found.front());
}

std::vector<Widget> Widget::children(std::string_view pattern, int count, int first) const {
    std::vector<Widget> family;
    family.reserve(count);
    for (int i = 0; i < count; ++i) family.push_back(child(fill_in_numbers(pattern, {first + i})));
    return family;
}

std::vector<Widget> Widget::repeat(int count) const {
    std::vector<Widget> copies;
    QQuickItem* repeater = item_with(*this, "delegate");
    if (!repeater) return copies;
    // The Repeater creates its items from the model, so this has to come before itemAt asks for
    // them.
    repeater->setProperty("model", count);
    for (int i = 0; i < count; ++i) {
        QQuickItem* copy = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, copy), Q_ARG(int, i));
        if (!copy) throw std::runtime_error(fmt::format("{} made no copy of its delegate", name()));
        copies.push_back(node()->scene.widgets().wrap(copy));
    }
    return copies;
}

std::string Widget::name() const {
    return read(*this, "objectName").toString().toStdString();
}

void Widget::set_name(std::string_view name) const {
    set("objectName", name);
}

std::string Widget::text() const {
    return read(*this, "text").toString().toStdString();
}

void Widget::set_color(Color color) const {
    write(*this, "color", detail::to_qt(color));
}

// 1.7 is held to 1 and -0.2 to 0. NaN also becomes 0, because it fails the comparison.
void Widget::set_value(float value) const {
    set("value", value > 0 ? std::min(1.0, static_cast<double>(value)) : 0.0);
}

void Widget::focus() const {
    if (const WidgetNode* node = node_of(*this)) node->item->forceActiveFocus();
}

void Widget::scroll_to(float share) const {
    if (QQuickItem* view = item_with(*this, "contentY")) {
        // Called by name; an untyped parameter of a QML function is a QVariant, hence the
        // wrapping.
        QMetaObject::invokeMethod(view, "scrollTo", Q_ARG(QVariant, share));
    }
}

void Widget::set(const char* property, std::string_view text) const {
    write(*this, property, detail::to_qt(text));
}

// A char pointer converts to bool sooner than to string_view, so the const char* overload in the
// header is needed to keep string literals from landing here.
void Widget::set(const char* property, bool flag) const {
    write(*this, property, flag);
}

void Widget::set(const char* property, int number) const {
    write(*this, property, number);
}

void Widget::set(const char* property, double number) const {
    write(*this, property, number);
}

double Widget::number(const char* property) const {
    return read(*this, property).toDouble();
}

void Widget::on_click(std::function<void()> handler) const {
    listen(*this, WidgetNode::click, std::move(handler));
}

void Widget::on_press(std::function<void()> handler) const {
    listen(*this, WidgetNode::press, std::move(handler));
}

void Widget::on_release(std::function<void()> handler) const {
    listen(*this, WidgetNode::release, std::move(handler));
}

void Widget::on_pointer_enter(std::function<void()> handler) const {
    listen(*this, WidgetNode::pointer_enter, std::move(handler));
}

void Widget::set_close_handler(Lifetime owner, std::function<void()> close) const {
    const WidgetNode* node = node_of(*this);
    if (!node) return;
    std::vector<detail::Blocker*> layers;
    QList<QQuickItem*> queue{node->item};
    // Breadth first, and by index because the list grows during the loop. A Blocker's children are
    // not queued, so of two nested layers just the outer one is taken; a widget that is a Blocker
    // itself is the sole one.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (auto* layer = qobject_cast<detail::Blocker*>(queue[i])) {
            layers.push_back(layer);
        } else {
            queue.append(queue[i]->childItems());
        }
    }
    if (layers.empty()) return report_fault(fmt::format("{} holds no layer to be closed", name()));
    for (detail::Blocker* layer : layers) layer->set_close(owner, [close] { guarded(close); });
}

}  // namespace engine
