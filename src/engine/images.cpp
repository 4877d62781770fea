/*
 * Keeps a table of pictures by name and paints them into bitmaps of the size and tint asked for. A
 * picture enters the table through one of the two define functions or, at its first look-up, from
 * an SVG file whose blanks the name's query fills. Rendering looks up the drawing, tries the
 * raster cache, and otherwise paints, going down into the parts of a collage. One mutex guards the
 * table but is free while a picture is painted or a collage is being made.
 */
#include "engine/images.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <map>
#include <mutex>

#include "base/text.h"
#include "engine/detail/data_folder.h"
#include "engine/detail/image_cache.h"
#include "engine/detail/shared_cache.h"
#include "engine/log.h"

namespace engine {
namespace {

// One of the three, or for a missing picture none.
struct Drawing {
    QByteArray svg;
    std::optional<Collage> collage;
    QImage bitmap;
    // Empty for a missing picture, which is how check_image and render_image recognise one.
    QSizeF size;
};

// Entries stay where they are once made, and are replaced only while no other thread rasterises, so a reference
// to one may be kept.
std::map<std::string, Drawing, std::less<>> drawings;
// Not recursive. drawing_of takes it, so whoever holds it must not call drawing_of, natural_size
// or check_image.
std::mutex drawings_mutex;
// In bytes, as render_image gives each image's sizeInBytes as its cost: room for ten images of
// 1024x1024 at four bytes a pixel.
constexpr int raster_budget = 40 << 20;
detail::SharedCache<QImage> rasters(raster_budget);

// With the query "color=#ffb52e", both {color} and {color:#fff} become #ffb52e. Without it the
// first becomes nothing and the second #fff.
QByteArray fill_blanks(const QByteArray& svg, std::string_view query) {
    static const QRegularExpression blank(R"(\{(\w+)(?::([^}]*))?\})");
    std::map<QString, QString> values;
    for (const std::string& pair : base::split(query, "&")) {
        const QString text = detail::to_qt(pair);
        // Only the first '=' divides, so "a=b=c" gives a the value "b=c". A later pair of the same
        // name wins, and a name without '=' fills its blank with nothing instead of the default.
        values[text.section('=', 0, 0)] = text.section('=', 1);
    }
    const QString source = QString::fromUtf8(svg);
    QString filled;
    qsizetype copied = 0;
    for (const auto& match : blank.globalMatch(source)) {
        const auto value = values.find(match.captured(1));
        filled += source.mid(copied, match.capturedStart() - copied);
        filled += value == values.end() ? match.captured(2) : value->second;
        copied = match.capturedEnd();
    }
    return (filled + source.mid(copied)).toUtf8();
}

// Reads only the opening tag's size, so that naming a picture does not cost parsing it.
QSizeF declared_size(const QByteArray& svg) {
    // Width and height must stand side by side in this order, as bare numbers in double quotes,
    // within the first 400 bytes. Otherwise both captures are empty, read as 0, and the picture
    // counts as missing.
    static const QRegularExpression size(R"re(<svg[^>]*\swidth="([\d.]+)"\s+height="([\d.]+)")re");
    const auto match = size.match(QString::fromUtf8(svg.left(400)));
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

// The first look-up of a name always leaves an entry, even when there is no file, so the disk is
// tried once for each name.
const Drawing& drawing_of(std::string_view name) {
    const std::scoped_lock lock(drawings_mutex);
    if (const auto known = drawings.find(name); known != drawings.end()) return known->second;
    // "icon/bow?color=#ffb52e" has its mark at 8: the file is art/icon/bow.svg and the query
    // starts at 9. Without a '?' both positions are held at the name's end, which leaves the query
    // empty.
    const auto mark = std::min(name.find('?'), name.size());
    Drawing drawing;
    QFile file(detail::data_path(fmt::format("art/{}.svg", name.substr(0, mark))));
    if (file.open(QIODevice::ReadOnly)) {
        drawing.svg = fill_blanks(file.readAll(), name.substr(std::min(mark + 1, name.size())));
        drawing.size = declared_size(drawing.svg);
    }
    return drawings.emplace(name, std::move(drawing)).first->second;
}

// Fills the painter's rectangle of the drawing's own size.
void draw(QPainter& painter, const Drawing& drawing) {
    const QRectF area(QPointF(), drawing.size);
    if (!drawing.svg.isEmpty()) QSvgRenderer(drawing.svg).render(&painter, area);
    if (!drawing.bitmap.isNull()) painter.drawImage(area, drawing.bitmap);
    if (!drawing.collage) return;
    for (const Collage::Piece& piece : drawing.collage->pieces) {
        // The lock is free again once this returns, so the recursion below can take it anew. A
        // collage must not contain itself, even through its parts, as nothing else would end the
        // recursion.
        const Drawing& part = drawing_of(piece.image);
        if (part.size.isEmpty()) continue;
        // A height of 50 for a part of 100x200 gives 0.25, so it is drawn 25x50.
        const qreal zoom = piece.height > 0 ? piece.height / part.size.height() : 1;
        painter.save();
        // The painter's y axis points down and its angles run clockwise, so both y and rotation
        // change sign.
        painter.translate(area.center() + QPointF(piece.at.x, -piece.at.y));
        painter.rotate(-piece.rotation);
        painter.scale(zoom, zoom);
        // The transform set last acts first: the part's centre moves to the origin, and only then
        // is it scaled, turned and put in its place. In another order it would turn about its
        // corner.
        painter.translate(-part.size.width() / 2, -part.size.height() / 2);
        // Multiplied and not set, so that collages within collages add up: 0.5 inside 0.5 shows at
        // 0.25.
        painter.setOpacity(painter.opacity() * piece.alpha);
        draw(painter, part);
        painter.restore();
    }
}

// Multiplies every pixel by the tint, and tells whether all of them are opaque.
bool apply_tint(QImage& image, const QColor& tint) {
    const int alpha = tint.alpha();
    const bool plain = tint == Qt::white;
    bool opaque = true;
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    // Expects 32-bit pixels, whose rows have no padding, so the whole image is walked as one
    // array.
    for (const QRgb* end = pixel + image.sizeInBytes() / 4; pixel != end; ++pixel) {
        // The colours are premultiplied, so they take the tint's alpha as well as its colour,
        // hence 255 * 255 as the divisor. A red of 200 under a tint with red 128 and alpha 128
        // becomes 50.
        if (!plain) {
            *pixel = qRgba(qRed(*pixel) * tint.red() * alpha / 65025, qGreen(*pixel) * tint.green() * alpha / 65025,
                           qBlue(*pixel) * tint.blue() * alpha / 65025, qAlpha(*pixel) * alpha / 255);
        }
        opaque = opaque && qAlpha(*pixel) == 255;
    }
    return opaque;
}

}  // namespace

std::string define_image(std::string name, const std::function<Collage()>& make) {
    // The lock ends with this statement, because make may define pictures itself and check_image
    // locks too. Define a name before anything looks it up: a look-up leaves an entry, and then
    // make is not called.
    if (const std::scoped_lock lock(drawings_mutex); drawings.contains(name)) return name;
    Collage collage = make();
    for (const Collage::Piece& piece : collage.pieces) detail::check_image(piece.image);
    const QSizeF size(collage.size.x, collage.size.y);
    const std::scoped_lock lock(drawings_mutex);
    drawings[name] = {.collage = std::move(collage), .size = size};
    return name;
}

bool define_image_from_file(const std::string& name, std::string_view bytes) {
    constexpr int longest_side = 2048;
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    if (reader.format() != "png" && reader.format() != "jpeg" && reader.format() != "gif") return false;
    // The size comes from the file's header, so a huge picture is refused before memory is spent
    // on decoding it.
    if (reader.size().width() > longest_side || reader.size().height() > longest_side) return false;
    const QImage bitmap = reader.read();
    if (bitmap.isNull()) return false;
    const std::scoped_lock lock(drawings_mutex);
    // Rasters of the old picture, and of collages that contain it, would otherwise still be
    // served.
    if (drawings.contains(name)) rasters.clear();
    drawings[name] = {.bitmap = bitmap, .size = bitmap.size()};
    return true;
}

std::string literal(std::string_view text) {
    // A word joiner is invisible, and no tag begins with one.
    return base::replace_all(text, "<", "<\u2060");
}

namespace detail {

void check_image(std::string_view name) {
    // An empty name passes in silence.
    if (!name.empty() && natural_size(name).isEmpty()) report_fault(fmt::format("no picture named {}", name));
}

QSizeF natural_size(std::string_view name) {
    return drawing_of(name).size;
}

QImage render_image(std::string_view name, QSize pixels, const QColor& tint) {
    const Drawing& drawing = drawing_of(name);
    // Also keeps the scale below from dividing by zero.
    if (drawing.size.isEmpty() || pixels.isEmpty()) return {};
    // Size and tint are part of the key: "icon/bow 64x64 4294967295" is the bow in opaque white.
    const QString key = to_qt(fmt::format("{} {}x{} {}", name, pixels.width(), pixels.height(), tint.rgba()));
    if (const auto cached = rasters.find(key)) return *cached;

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter must be finished before apply_tint touches the pixels, hence the block.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Each axis has its own factor, so a picture of 100x50 drawn at 200x200 is stretched by 2
        // and by 4.
        painter.scale(pixels.width() / drawing.size.width(), pixels.height() / drawing.size.height());
        draw(painter, drawing);
    }
    // An opaque picture, such as a background, is copied where others are blended.
    if (apply_tint(image, tint)) image.reinterpretAsFormat(QImage::Format_RGB32);
    rasters.insert(key, image, image.sizeInBytes());
    return image;
}

}  // namespace detail
}  // namespace engine
