/*
 * Turns the visible sprites into placed pictures and paints them. For each sprite, blits takes the
 * raster kept from earlier or makes a new one, then joins the transforms and opacities of its
 * ancestors; paint draws the resulting list in order. A blit points into the rasters of its
 * sprite, so the list must be used before those are cleared or resized.
 */
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "engine/detail/data_folder.h"
#include "engine/detail/image_cache.h"
#include "engine/detail/rich_text.h"
#include "engine/detail/world.h"

namespace engine::detail {
namespace {

QImage rasterise(const SpriteSpec& spec, std::size_t frame, qreal scale) {
    if (!spec.text.empty()) {
        const TextStyle style{.size = spec.text_size,
                              .color = to_qt(spec.color),
                              .outline = to_qt(spec.outline),
                              .outline_width = spec.outline_width};
        return render_text(to_qt(spec.text), style, {}, scale).image;
    }
    const std::string& image = spec.frames.empty() ? spec.image : spec.frames[frame];
    const QSizeF natural = natural_size(image);
    if (natural.isEmpty()) return {};
    // A height of 50 shrinks a 200 by 100 picture by half, and at scale 2 it is rendered at 200 by
    // 100 pixels. Without a height it keeps its natural size.
    const qreal zoom = spec.height > 0 ? spec.height / natural.height() : 1;
    return render_image(image, (natural * zoom * scale).toSize(), to_qt(spec.color));
}

const QImage& raster_of(SpriteNode& sprite, qreal scale) {
    // Rasters are made for one scale, so a new scale discards them all.
    if (std::exchange(sprite.raster_scale, scale) != scale) sprite.rasters.clear();
    // A sprite without frames still needs one slot, as frame returns 0 for it.
    sprite.rasters.resize(std::max<std::size_t>(1, sprite.spec.frames.size()));
    const std::size_t frame = sprite.frame();
    if (sprite.rasters[frame].isNull()) sprite.rasters[frame] = rasterise(sprite.spec, frame, scale);
    return sprite.rasters[frame];
}

// Moves the origin to the sprite's own. Screen y runs down, and so angles turn the other way.
void enter(const SpriteNode& sprite, qreal unit, QTransform& place, qreal& opacity) {
    // The outermost ancestor goes first, because each call on the transform works inside the space
    // set up so far.
    if (sprite.parent) enter(*sprite.parent, unit, place, opacity);
    const Vec2 at = sprite.spec.at + sprite.shake;
    place.translate(at.x * unit, -at.y * unit);
    place.rotate(-(sprite.spec.rotation + sprite.shake_rotation));
    place.scale(sprite.spec.scale.x, sprite.spec.scale.y);
    opacity *= sprite.alpha;
}

}  // namespace

std::vector<World::Blit> World::blits(qreal scale) {
    std::vector<SpriteNode*> shown;
    for (const auto& sprite : sprites_) {
        const SpriteSpec& spec = sprite->spec;
        const bool blank = spec.image.empty() && spec.frames.empty() && spec.text.empty();
        if (!blank && sprite->visible()) shown.push_back(sprite.get());
    }
    // The sort is stable, so within a layer newer sprites are drawn over older ones.
    std::ranges::stable_sort(shown, {}, [](const SpriteNode* sprite) { return sprite->spec.layer; });

    const QRectF screen(0, 0, canvas_size.x * scale, canvas_size.y * scale);
    const qreal unit = pixels_per_unit * scale;
    std::vector<Blit> blits;
    for (SpriteNode* sprite : shown) {
        Blit blit{&raster_of(*sprite, scale), QTransform::fromTranslate(screen.width() / 2, screen.height() / 2), 1};
        enter(*sprite, unit, blit.place, blit.opacity);
        // Centres the picture on the offset. Its size is already in screen pixels and needs no
        // scaling.
        blit.place.translate(sprite->spec.offset.x * unit - blit.image->width() / 2.0,
                             -sprite->spec.offset.y * unit - blit.image->height() / 2.0);
        const QRectF covered = blit.place.mapRect(QRectF(blit.image->rect()));
        if (blit.opacity <= 0 || !covered.intersects(screen)) continue;
        if (!sprite->spec.text.empty()) {
            // Pushes text back in from the sides: on a screen 1280 wide, text from 1200 to 1300
            // moves 20 to the left. The shift is multiplied on last, so it runs along the screen
            // even for rotated text.
            const qreal inward = std::max(0.0, -covered.left()) - std::max(0.0, covered.right() - screen.right());
            blit.place *= QTransform::fromTranslate(inward, 0);
        }
        blits.push_back(blit);
    }
    return blits;
}

void World::paint(QPainter& painter, qreal scale) {
    const QTransform upright = painter.transform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Blit& blit : blits(scale)) {
        painter.setOpacity(blit.opacity);
        // Most sprites only move, and at whole pixels that is a plain copy.
        if (blit.place.type() <= QTransform::TxTranslate) {
            painter.drawImage(QPoint(qRound(blit.place.dx()), qRound(blit.place.dy())), *blit.image);
        } else {
            // Combines with the painter's own transform, which is put back after the picture.
            painter.setTransform(blit.place, true);
            painter.drawImage(QPoint(), *blit.image);
            painter.setTransform(upright);
        }
    }
}

}  // namespace engine::detail
