#pragma once

#include <QImage>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/detail/rich_text.h"

class QThreadPool;

// The QML module "engine": the few item types from which the kit in src/ui is made.
namespace engine::detail {

void register_items();
// Window pixels to a canvas unit. Items rasterise themselves at this scale to stay sharp.
void set_raster_scale(QQuickItem* root, qreal scale);

// An item that is one cached image, made when it is first seen. Without a GPU nothing draws faster.
class RasterItem : public QQuickItem {
    Q_OBJECT
public:
    explicit RasterItem(QQuickItem* parent = nullptr);
    ~RasterItem() override;
    void invalidate();
    // Rasterises the items that are about to be drawn for the first time or anew, with the helpers' threads beside
    // this one, when there are enough of them that it pays. Called before the scene graph takes the items' images.
    static void rasterise_waiting(QThreadPool& helpers);

Q_SIGNALS:
    void changed();

protected:
    struct Raster {
        QImage image;
        QPointF at;
    };
    // May run on a helper thread, unless any_thread() says no, so it reads only the item and caches with a lock.
    virtual Raster rasterise(qreal scale) const = 0;
    // Text may not: Qt loads fonts and letters for each thread apart, and the main thread has them ready.
    virtual bool any_thread() const { return true; }

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void wait_for_rasterising();
    void prepare();

    bool stale_ = true;
    std::ptrdiff_t waiting_at_ = -1;  // in the list of items to rasterise
    std::optional<Raster> prepared_;
};

// Text with colour, size and bold tags. Given a width or height it shrinks to fit; else it takes the size it needs.
class TextItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
    Q_PROPERTY(QString family MEMBER family_ NOTIFY changed)
    Q_PROPERTY(qreal size MEMBER size_ NOTIFY changed)
    Q_PROPERTY(bool bold MEMBER bold_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(QColor outline MEMBER outline_ NOTIFY changed)
    Q_PROPERTY(int align MEMBER align_ NOTIFY changed)
    Q_PROPERTY(int valign MEMBER valign_ NOTIFY changed)
    Q_PROPERTY(qreal lineHeight MEMBER line_height_ NOTIFY changed)
    Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY changed)
    // Breaks its lines at blanks only where that lets it be larger than on the lines it has.
    Q_PROPERTY(bool fold MEMBER fold_ NOTIFY changed)
    Q_PROPERTY(bool markup MEMBER markup_ NOTIFY changed)
    // Tag colours and how to draw them on this ground: {"#FF0000FF": "#ff7a70"}.
    Q_PROPERTY(QVariantMap tagColors MEMBER tag_colors_ NOTIFY changed)
    // For a label that takes the width it needs, but no more than this.
    Q_PROPERTY(qreal maxWidth MEMBER max_width_ NOTIFY changed)
public:
    explicit TextItem(QQuickItem* parent = nullptr);
    const QString& text() const { return text_; }
    bool overflows() const;
    // Where the text itself is drawn, in the item's own units.
    QRectF text_rect() const;

Q_SIGNALS:
    void textChanged();

protected:
    Raster rasterise(qreal scale) const override;
    bool any_thread() const override { return false; }
    void updatePolish() override;

private:
    TextStyle style() const;
    TextLimits limits() const;

    QString text_;
    QString family_ = TextStyle().family;
    qreal size_ = 24;
    bool bold_ = false;
    QColor color_ = Qt::white;
    QColor outline_ = Qt::transparent;
    int align_ = Qt::AlignHCenter;
    int valign_ = Qt::AlignVCenter;
    qreal line_height_ = 1.2;
    bool wrap_ = false;
    bool fold_ = false;
    bool markup_ = true;
    QVariantMap tag_colors_;
    qreal max_width_ = 0;
};

// A picture by name (see engine/images.h), centred in the item and as large as fits. `color` tints it.
class Picture : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE set_source NOTIFY sourceChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
public:
    using RasterItem::RasterItem;
    QString source() const { return QString::fromStdString(source_); }
    void set_source(const QString& source);

Q_SIGNALS:
    void sourceChanged();

protected:
    Raster rasterise(qreal scale) const override;

private:
    std::string source_;
    QColor color_ = Qt::white;
};

// A rounded box. `lip` is a darker edge at the bottom that makes it look raised; `sheen` lightens its top.
class Panel : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER border_color_ NOTIFY changed)
    Q_PROPERTY(qreal borderWidth MEMBER border_width_ NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(qreal lip MEMBER lip_ NOTIFY changed)
    Q_PROPERTY(bool sheen MEMBER sheen_ NOTIFY changed)
public:
    using RasterItem::RasterItem;

protected:
    Raster rasterise(qreal scale) const override;

private:
    QColor color_ = Qt::white;
    QColor border_color_ = Qt::black;
    qreal border_width_ = 0;
    qreal radius_ = 14;
    qreal lip_ = 0;
    bool sheen_ = false;
};

// Swallows the taps and the wheel meant for whatever lies under it, while it is `blocking`.
class Blocker : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool blocking READ blocking WRITE set_blocking NOTIFY blockingChanged)
public:
    explicit Blocker(QQuickItem* parent = nullptr);
    bool blocking() const { return acceptedMouseButtons() != Qt::NoButton; }
    void set_blocking(bool blocking);
    // What its own close button does, for as long as `owner` lives. The layer that it came from closes it so when
    // that one closes, and without it merely hides it.
    void set_close(std::weak_ptr<const void> owner, std::function<void()> close) {
        close_owner_ = std::move(owner);
        close_ = std::move(close);
    }
    void close();

Q_SIGNALS:
    void blockingChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    std::weak_ptr<const void> close_owner_;
    std::function<void()> close_;
};

// The part of a button that takes the taps. A drag that scrolls a list is no click.
class TapArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool down READ down NOTIFY downChanged)
public:
    explicit TapArea(QQuickItem* parent = nullptr);
    bool down() const { return down_; }

Q_SIGNALS:
    void downChanged();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void set_down(bool down);

    bool down_ = false;
};

}  // namespace engine::detail
