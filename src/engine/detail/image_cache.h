#pragma once

#include <QColor>
#include <QImage>
#include <string_view>

#include "engine/geometry.h"

namespace engine::detail {

inline QColor to_qt(Color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

// Reports a fault if a name other than the empty one names no picture.
void check_image(std::string_view name);
// In canvas pixels; empty for a missing picture.
QSizeF natural_size(std::string_view name);
// The picture stretched to `pixels` and multiplied by `tint`.
QImage render_image(std::string_view name, QSize pixels, const QColor& tint = Qt::white);

}  // namespace engine::detail
