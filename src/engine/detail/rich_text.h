#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <map>

namespace engine::detail {

struct TextStyle {
    QString family = QStringLiteral("BM JUA_TTF");
    qreal size = 24;
    bool bold = false;
    QColor color = Qt::white;
    QColor outline = Qt::transparent;
    Qt::Alignment align = Qt::AlignHCenter;
    qreal line_height = 1.2;
    bool wrap = false;
    // For a short text such as an amount: it keeps its own lines, unless breaking them at blanks lets it be larger.
    bool fold = false;
    // Whether <color=…>, <size=…>, <b> and <i> are tags.
    bool markup = true;
    qreal outline_width = 0;  // 0: in proportion to the size
    // How the colours of tags are drawn on this ground, where it differs from what they say.
    std::map<QRgb, QRgb> tag_colors;
};

// A side of zero sets no limit. A text that does not fit shrinks, but never below a readable size.
struct TextLimits {
    qreal width = 0;
    qreal height = 0;
};

struct TextMetrics {
    QSizeF size;
    bool overflows = false;
};

struct TextImage {
    QImage image;
    QSizeF size;   // of the text itself, in canvas units
    qreal margin;  // around it in the image, for the outline
};

// The colour that a tag's value names, as "#RRGGBBAA" or any name that Qt knows.
QColor tag_color(const QString& value, const QColor& otherwise);

TextMetrics measure_text(const QString& text, const TextStyle& style, TextLimits limits);
// Outlined text is slow to draw and quick to copy, so each is drawn once and kept for a while.
TextImage render_text(const QString& text, const TextStyle& style, TextLimits limits, qreal scale);

}  // namespace engine::detail
