/*
 * Implements the engine's Qt Quick items: some draw themselves as one image, others handle input.
 * A change marks a raster item stale and, if it is visible, puts it in the waiting list.
 * rasterise_waiting() empties that list and may prepare images on several threads;
 * updatePaintNode() then makes a texture node from the prepared image, or rasterises on the spot.
 * The raster scale is shared and read without a lock, so it must not change while helpers work.
 * Blocker reports to the layers and the keyboard focus when it appears or goes, and TapArea turns
 * presses into clicks.
 */
#include "engine/detail/items.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <atomic>
#include <latch>

#include "engine/detail/composition.h"
#include "engine/detail/image_cache.h"
#include "engine/detail/keyboard_focus.h"
#include "engine/detail/layers.h"
#include "engine/detail/shared_cache.h"

namespace engine::detail {
namespace {

qreal raster_scale = 1;

// Serves both directions: with 40 to spare, left or top gives 0, right or bottom 40, and anything
// else 20.
qreal aligned(int alignment, qreal spare) {
    if (alignment & (Qt::AlignLeft | Qt::AlignTop)) return 0;
    return alignment & (Qt::AlignRight | Qt::AlignBottom) ? spare : spare / 2;
}

// The items that have been invalidated while visible, for rasterise_waiting(), in the order of their changes.
std::vector<RasterItem*>& waiting() {
    static std::vector<RasterItem*> items;
    return items;
}

void invalidate_all(QQuickItem* item) {
    if (auto* raster = qobject_cast<RasterItem*>(item)) raster->invalidate();
    for (QQuickItem* child : item->childItems()) invalidate_all(child);
}

}  // namespace

void register_items() {
    qmlRegisterType<TextItem>("engine", 1, 0, "TextItem");
    qmlRegisterType<Picture>("engine", 1, 0, "Picture");
    qmlRegisterType<Panel>("engine", 1, 0, "Panel");
    qmlRegisterType<Blocker>("engine", 1, 0, "Blocker");
    qmlRegisterType<TapArea>("engine", 1, 0, "TapArea");
    qmlRegisterType<Composition>("engine", 1, 0, "Composition");
}

void set_raster_scale(QQuickItem* root, qreal scale) {
    if (std::exchange(raster_scale, scale) != scale) invalidate_all(root);
}

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &RasterItem::changed, this, &RasterItem::invalidate);
}

RasterItem::~RasterItem() {
    // The place is blanked, not erased, because the items behind it remember their own indices.
    if (waiting_at_ >= 0) waiting()[waiting_at_] = nullptr;
}

// A hidden item is only marked stale; itemChange() calls this again once it is seen. polish()
// leads to updatePolish(), where a text measures itself, and update() to updatePaintNode().
void RasterItem::invalidate() {
    stale_ = true;
    prepared_.reset();
    if (!isVisible()) return;
    if (waiting_at_ < 0) wait_for_rasterising();
    polish();
    update();
}

// Where nothing draws, as in a test that only steps, the list would fill with the places of items long gone.
void RasterItem::wait_for_rasterising() {
    std::vector<RasterItem*>& list = waiting();
    // Compacts only when push_back() would have to grow the list. Erasing shifts the items, so
    // each must learn its new index.
    if (list.size() == list.capacity() && list.size() >= 4096) {
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->waiting_at_ = static_cast<std::ptrdiff_t>(i);
    }
    waiting_at_ = std::ssize(list);
    list.push_back(this);
}

// A window opening brings a hundred new labels, pictures and panels at once. The helpers take the pictures and
// panels while this thread sets the texts, and then it helps them.
void RasterItem::rasterise_waiting(QThreadPool& helpers) {
    constexpr std::size_t worth_sharing = 4;
    std::vector<RasterItem*> texts;
    std::vector<RasterItem*> others;
    // Taking the whole list and resetting each index lets an item enlist again at its next change.
    for (RasterItem* item : std::exchange(waiting(), {})) {
        if (!item) continue;
        item->waiting_at_ = -1;
        if (item->stale_ && item->isVisible() && item->window()) (item->any_thread() ? others : texts).push_back(item);
    }
    // Items left unprepared here are still stale, so updatePaintNode() rasterises them itself.
    if (others.size() < worth_sharing) return;

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter gives out each index once, so no two threads prepare the same item.
        for (std::size_t i = next++; i < others.size(); i = next++) others[i]->prepare();
    };
    // Ten items and four allowed threads give min(4, 10 / 4) = 2 helpers, besides this thread.
    const int threads = std::min(helpers.maxThreadCount(), static_cast<int>(others.size() / worth_sharing));
    std::latch done(threads);
    for (int i = 0; i < threads; ++i) {
        helpers.start([&] {
            work();
            done.count_down();
        });
    }
    for (RasterItem* text : texts) text->prepare();
    work();
    // The helpers use this function's locals by reference, so it may not return before the last
    // has finished.
    done.wait();
}

// Leaves stale_ set, which is what makes updatePaintNode() replace the old node with this image.
void RasterItem::prepare() {
    prepared_ = rasterise(raster_scale);
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (old && !stale_ && isVisible()) return old;
    delete old;
    if (!isVisible()) return nullptr;
    stale_ = false;
    // A prepared image is used once and given up, so that the item does not hold it beside its
    // texture.
    const Raster raster = prepared_ ? *std::exchange(prepared_, std::nullopt) : rasterise(raster_scale);
    if (raster.image.isNull()) return nullptr;

    QSGImageNode* node = window()->createImageNode();
    const auto options =
        raster.image.hasAlphaChannel() ? QQuickWindow::TextureHasAlphaChannel : QQuickWindow::TextureIsOpaque;
    node->setTexture(window()->createTextureFromImage(raster.image, options));
    // Deleting the node then frees the texture too, on a change as well as on hiding.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(raster.image.rect());
    // The image is in window pixels and the node in canvas units: 150 pixels at scale 1.5 cover
    // 100 units.
    node->setRect(QRectF(raster.at.toPoint(), QSizeF(raster.image.size()) / raster_scale));
    return node;
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // An item that only moves keeps its image.
    if (now.size() != before.size()) invalidate();
}

// A hidden item gives its image back, so closed windows cost no memory.
void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged) return;
    invalidate();
    // When hiding, invalidate() returns before its own update(), and without this one
    // updatePaintNode() would not run to drop the node.
    update();
}

TextItem::TextItem(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &TextItem::textChanged, this, &RasterItem::invalidate);
}

bool TextItem::overflows() const {
    return measure_text(text_, style(), limits()).overflows;
}

QRectF TextItem::text_rect() const {
    const QSizeF size = measure_text(text_, style(), limits()).size;
    return {{aligned(align_, width() - size.width()), aligned(valign_, height() - size.height())}, size};
}

RasterItem::Raster TextItem::rasterise(qreal scale) const {
    if (text_.isEmpty()) return {};
    const TextImage text = render_text(text_, style(), limits(), scale);
    const QPointF corner(aligned(align_, width() - text.size.width()), aligned(valign_, height() - text.size.height()));
    // The image has a margin around the text, so it starts that much further up and left.
    return {text.image, corner - QPointF(text.margin, text.margin)};
}

// Measuring waits until the label is seen, so that writing to hidden windows costs next to nothing.
void TextItem::updatePolish() {
    // With both width and height given, the implicit size has no effect and measuring would be
    // wasted.
    if (!isVisible() || (widthValid() && heightValid())) return;
    const QSizeF size = measure_text(text_, style(), limits()).size;
    setImplicitSize(size.width(), size.height());
}

TextStyle TextItem::style() const {
    TextStyle style{family_,      size_, bold_, color_, outline_, Qt::Alignment::fromInt(align_),
                    line_height_, wrap_, fold_, markup_};
    for (const auto [said, drawn] : tag_colors_.asKeyValueRange()) {
        style.tag_colors[tag_color(said, {}).rgba()] = drawn.value<QColor>().rgba();
    }
    return style;
}

TextLimits TextItem::limits() const {
    // A width that was set goes before max_width_.
    return {widthValid() ? width() : max_width_, heightValid() ? height() : 0};
}

void Picture::set_source(const QString& source) {
    if (std::exchange(source_, source.toStdString()) == source_) return;
    check_image(source_);
    // Qt's default size is -1 by -1; this turns such an empty size into 0 by 0.
    const QSizeF natural = natural_size(source_).expandedTo({0, 0});
    setImplicitSize(natural.width(), natural.height());
    invalidate();
    Q_EMIT sourceChanged();
}

RasterItem::Raster Picture::rasterise(qreal scale) const {
    const QSizeF natural = natural_size(source_);
    if (natural.isEmpty()) return {};
    // A 100 by 50 picture in a 60 by 60 item becomes 60 by 30, placed 15 below the top.
    const QSizeF fitted = natural.scaled(size(), Qt::KeepAspectRatio);
    return {render_image(source_, (fitted * scale).toSize(), color_),
            {(width() - fitted.width()) / 2, (height() - fitted.height()) / 2}};
}

RasterItem::Raster Panel::rasterise(qreal scale) const {
    // Panels that look alike share one image, from any thread. The limit is 12 MiB, as each entry
    // counts its bytes.
    static SharedCache<QImage> cache(12 << 20);
    const QSize pixels = (size() * scale).toSize();
    if (pixels.isEmpty()) return {};
    // The key must name everything the drawing below depends on; a new property left out would
    // bring up another panel's image.
    const QString key = QString::asprintf("%d %d %x %x %g %g %g %d %g", pixels.width(), pixels.height(), color_.rgba(),
                                          border_color_.rgba(), border_width_, radius_, lip_, sheen_, scale);
    if (const auto cached = cache.find(key)) return {*cached};

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each fill replaces what lies under it, so the border does not show through a translucent
    // face.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Pixels are whole, so the scale is taken from them: 33 units at 1.5 make 50 pixels, not 49.5.
    painter.scale(pixels.width() / width(), pixels.height() / height());
    painter.setPen(Qt::NoPen);
    const auto fill = [&](const QBrush& brush, qreal inset, qreal raised) {
        const QRectF box = boundingRect().adjusted(inset, inset, -inset, -inset - raised);
        // The radius shrinks with the inset to keep the corners parallel: 14 inside a border of 2
        // is 12. The inner max() keeps the upper bound from falling below 0 when the box is
        // thinner than its insets.
        const qreal radius = std::clamp(radius_ - inset, 0.0, std::max(0.0, std::min(box.width(), box.height()) / 2));
        painter.setBrush(brush);
        painter.drawRoundedRect(box, radius, radius);
    };
    QLinearGradient face(0, 0, 0, height());
    face.setStops({{0, color_.lighter(118)}, {1, color_}});
    // Painted from the back to the front. With height 40, border 2 and lip 4, the face ends at 34,
    // the lip shows down to 38 and the border to 40.
    if (border_width_ > 0) fill(border_color_, 0, 0);
    if (lip_ > 0) fill(color_.darker(150), border_width_, 0);
    fill(sheen_ ? QBrush(face) : QBrush(color_), border_width_, lip_);
    painter.end();
    cache.insert(key, image, image.sizeInBytes());
    return {image};
}

Blocker::Blocker(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
}

void Blocker::set_blocking(bool blocking) {
    if (blocking == this->blocking()) return;
    setAcceptedMouseButtons(blocking ? Qt::AllButtons : Qt::NoButton);
    Q_EMIT blockingChanged();
}

void Blocker::close() {
    // Once the owner is gone, close_ may refer to things that died with it, so it is not called.
    if (close_ && !close_owner_.expired()) {
        close_();
    } else {
        setVisible(false);
    }
}

// Needs no look at blocking(): with no accepted buttons, Qt delivers no press here.
void Blocker::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void Blocker::wheelEvent(QWheelEvent* event) {
    // Wheel events come whatever the accepted buttons are, so one that is not blocked must be
    // passed on explicitly.
    event->setAccepted(blocking());
}

void Blocker::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged) return;
    data.boolValue ? LayerRoot::shown(this) : LayerRoot::hidden(this);
    if (data.boolValue && blocking()) KeyboardFocus::layer_shown(*this);
}

TapArea::TapArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TapArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    set_down(true);
}

void TapArea::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only inside the area and while still down; mouseUngrabEvent() clears that
    // when a list takes over the drag.
    const bool click = down_ && contains(event->position());
    // Comes before clicked(), so handlers find the button already up.
    set_down(false);
    if (click) Q_EMIT clicked();
}

void TapArea::mouseUngrabEvent() {
    set_down(false);
}

void TapArea::set_down(bool down) {
    if (std::exchange(down_, down) != down) Q_EMIT downChanged();
}

}  // namespace engine::detail
