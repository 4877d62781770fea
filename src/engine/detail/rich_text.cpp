/*
 * Turns a string with simple tags into laid-out text, given back as a measurement or as an
 * outlined image. A Paragraph splits the source into runs of one look, fit() lays these runs out
 * at smaller and smaller sizes until they are within the limits, and draw() paints whatever layout
 * the last set() left behind. Measuring and rendering share the same fit, so the same arguments
 * give the same size in both. The results and the font lookups sit in static tables without a
 * lock, which relies on one thread calling at a time.
 */
#include "engine/detail/rich_text.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>
#include <numbers>

namespace engine::detail {

QColor tag_color(const QString& value, const QColor& otherwise) {
    // Tags put the alpha last, and Qt wants it first.
    const bool with_alpha = value.startsWith('#') && value.size() == 9;
    // "#FF000080" becomes "#80FF0000", a half-transparent red. Other forms go to Qt as they are.
    const QColor color(with_alpha ? '#' + value.right(2) + value.mid(1, 6) : value);
    return color.isValid() ? color : otherwise;
}

namespace {

constexpr qreal smallest_size = 16;
// Has no width and forbids a line break where it stands.
constexpr QChar word_joiner(0x2060);
const QString fallback_family = QStringLiteral("NanumGothic");

struct Look {
    QColor color;
    qreal size;
    bool bold = false;
    bool italic = false;
    // Decided letter by letter in append(), not by a tag.
    bool fallback = false;

    bool operator==(const Look&) const = default;
};

// Counted in UTF-16 units of text_, word joiners included, as QTextLayout counts its format
// ranges.
struct Run {
    int start;
    int length;
    Look look;
};

// Display fonts claim glyphs that they draw blank, so Qt would not fall back by itself.
bool draws(const QString& family, QChar letter) {
    static QHash<std::pair<QString, QChar>, bool> known;
    // Blanks and joiners have no outline by nature, and a surrogate is half a character, so their
    // glyphs would prove nothing.
    if (letter.isSpace() || letter.isSurrogate() || letter == word_joiner) return true;
    const auto entry = known.constFind({family, letter});
    if (entry != known.constEnd()) return *entry;
    static QHash<QString, QRawFont>& fonts = *new QHash<QString, QRawFont>;  // outlives Qt's font database
    if (!fonts.contains(family)) fonts[family] = QRawFont::fromFont(QFont(family));
    const quint32 glyph = fonts[family].glyphIndexesForString(letter).value(0);
    // Glyph 0 stands for a character that the font lacks, and an empty box for one that it has but
    // leaves blank.
    return known[{family, letter}] = glyph != 0 && !fonts[family].pathForGlyph(glyph).boundingRect().isEmpty();
}

bool is_hangul(QChar letter) {
    return letter.script() == QChar::Script_Hangul;
}

// A text taken apart into runs of one look, ready to be set at any size.
class Paragraph {
public:
    Paragraph(const QString& source, const TextStyle& style) : style_(style) {
        static const QRegularExpression tag(R"(<(/?)(color|size|b|i)(?:=["']?([^<>"']*)["']?)?>)",
                                            QRegularExpression::CaseInsensitiveOption);
        // The looks of the tags now open, innermost last. At the bottom is the style's own, which
        // no closing tag removes.
        std::vector<Look> looks{{style.color, style.size, style.bold}};
        qsizetype done = 0;
        // Without markup the loop never runs, and the whole source is appended with its tags as
        // plain letters.
        for (auto tags = tag.globalMatch(source); style.markup && tags.hasNext();) {
            const auto match = tags.next();
            append(source.mid(done, match.capturedStart() - done), looks.back());
            done = match.capturedEnd();
            if (match.capturedLength(1) == 0) {
                looks.push_back(with_tag(looks.back(), match.captured(2).toLower(), match.captured(3).trimmed()));
            } else if (looks.size() > 1) {
                // A closing tag ends the innermost open one, whatever its name: in "<b><i>x</b>y"
                // the y is still bold, but not italic.
                looks.pop_back();
            }
        }
        append(source.mid(done), looks.back());
    }

    // Sets it as large as the limits allow.
    TextMetrics fit(TextLimits limits) {
        const QTextOption::WrapMode own_breaks =
            style_.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap;
        breaks_ = own_breaks;
        const Fit kept = shrink(limits, 0.3);
        // Folding is tried only if the text had to shrink or overflowed, and wins only if it fits
        // and the letters come out larger, or if the other way did not fit at all.
        const bool whole = !kept.metrics.overflows && kept.size >= style_.size;
        if (!style_.fold || limits.width <= 0 || whole) return kept.metrics;
        // Folded lines stay inside the height, which a text of one line may reach a little beyond.
        breaks_ = QTextOption::WordWrap;
        const Fit folded = shrink(limits, 0);
        if (!folded.metrics.overflows && (kept.metrics.overflows || folded.size > kept.size)) return folded.metrics;
        // The layout still holds the folded attempt, and draw() would paint that, so the chosen
        // one is set again.
        breaks_ = own_breaks;
        set(kept.size / style_.size, limits.width);
        return kept.metrics;
    }

    void draw(QPainter& painter, qreal outline_width) const {
        if (outline_width > 0) {
            // Copies of the glyphs, 30 degrees apart on a circle as wide as the outline, merge
            // into its shape. The text itself goes on top of them.
            constexpr int directions = 12;
            painter.setPen(style_.outline);
            for (const QGlyphRun& glyphs : layout_.glyphRuns()) {
                for (int i = 0; i < directions; ++i) {
                    const qreal angle = 2 * std::numbers::pi * i / directions;
                    const QPointF offset(std::cos(angle) * outline_width, std::sin(angle) * outline_width);
                    painter.drawGlyphRun(offset, glyphs);
                }
            }
        }
        layout_.draw(&painter, {});
    }

private:
    struct Fit {
        qreal size;
        TextMetrics metrics;
    };

    // From its own size down, the first size at which it fits, or the smallest.
    Fit shrink(TextLimits limits, qreal height_slack) {
        // A style of 24 tries 24, 22, 20, 18 and 16. Rounding down makes each step smaller than
        // the last, and a style of 16 or less gets a single try.
        for (qreal size = style_.size;; size = std::max(smallest_size, std::floor(size * 0.94))) {
            set(size / style_.size, limits.width);
            // One unit of grace in the width, because set() rounds the widths of lines up.
            const bool overflows = (limits.width > 0 && size_.width() > limits.width + 1) ||
                                   (limits.height > 0 && size_.height() > limits.height + size * height_slack);
            if (!overflows || size <= smallest_size) return {size, {size_, overflows}};
        }
    }

    Look with_tag(Look look, const QString& name, const QString& value) const {
        if (name == "color") look.color = tag_color(value, look.color);
        // Looked up by the parsed colour, so "red" and "#FF0000" find the same entry.
        if (const auto drawn = style_.tag_colors.find(look.color.rgba());
            name == "color" && drawn != style_.tag_colors.end())
            look.color = QColor::fromRgba(drawn->second);
        // A value that is no positive number reads as 0 or less and leaves the size as it was.
        if (name == "size" && value.toDouble() > 0) look.size = std::min(value.toDouble(), 200.0);
        look.bold = look.bold || name == "b";
        look.italic = look.italic || name == "i";
        return look;
    }

    void append(const QString& piece, Look look) {
        for (const QChar letter : piece) {
            // Dropped, so that "\r\n" makes one line break.
            if (letter == '\r') continue;
            const int start = static_cast<int>(text_.size());
            // Korean reads best when lines break between words, not between any two syllables. A folded text
            // breaks at its blanks alone, and never after the comma of a number.
            const bool in_word = start > 0 && !text_.back().isSpace() && !letter.isSpace();
            // Plain wrapping ties a pair of letters only if one of them is Hangul; folding ties
            // every pair within a word.
            const bool joined = style_.fold || (style_.wrap && (is_hangul(letter) || is_hangul(text_.back())));
            if (in_word && joined) text_ += word_joiner;
            // QTextLayout ends a line at this separator, not at '\n'.
            text_ += letter == '\n' ? QChar(QChar::LineSeparator) : letter == '\t' ? QChar(' ') : letter;
            look.fallback = !draws(style_.family, letter);
            // The start was taken before the joiner went in, so a joiner belongs to the run of the
            // letter after it, and the runs cover the text without gaps.
            if (runs_.empty() || runs_.back().look != look) runs_.push_back({start, 0, look});
            runs_.back().length = static_cast<int>(text_.size()) - runs_.back().start;
        }
    }

    QFont font_of(const Look& look, qreal zoom) const {
        QFont font(look.fallback ? fallback_family : style_.family);
        // Tagged sizes shrink along with the rest: when a style of 24 comes down to 18, the zoom
        // is 0.75 and a tag of 40 is set at 30. The floor is 16, or the style's own size if that
        // is smaller.
        font.setPixelSize(qRound(std::max(std::min(smallest_size, style_.size), look.size * zoom)));
        font.setBold(look.bold || look.fallback);
        font.setItalic(look.italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Subpixel smoothing needs a known ground, and render_text draws on a transparent one.
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        return font;
    }

    // The size of the largest letters on a line.
    qreal line_size(const QTextLine& line, qreal zoom) const {
        qreal size = 0;
        for (const Run& run : runs_) {
            const bool on_line =
                run.start < line.textStart() + line.textLength() && run.start + run.length > line.textStart();
            if (on_line) size = std::max(size, run.look.size);
        }
        // A line that no run touches, as in an empty text, counts at the style's own size.
        return std::max(smallest_size, (size > 0 ? size : style_.size) * zoom);
    }

    // Lays the whole text out anew in two passes: the first breaks the lines and finds the widest,
    // the second places them, since alignment needs that width.
    void set(qreal zoom, qreal width) {
        QList<QTextLayout::FormatRange> formats;
        for (const Run& run : runs_) {
            QTextCharFormat format;
            format.setFont(font_of(run.look, zoom));
            format.setForeground(run.look.color);
            formats.append({run.start, run.length, format});
        }
        const bool wraps = breaks_ != QTextOption::NoWrap && width > 0;
        QTextOption option;
        option.setWrapMode(wraps ? breaks_ : QTextOption::NoWrap);
        // Together with unhinted fonts this keeps widths off the pixel grid, so that lines
        // measured here still fit once the painter scales them.
        option.setUseDesignMetrics(true);
        layout_.setText(text_);
        layout_.setFont(font_of({style_.color, style_.size, style_.bold}, zoom));
        layout_.setTextOption(option);
        layout_.setFormats(formats);
        layout_.setCacheEnabled(true);

        size_ = {0, 0};
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(wraps ? width : 1e5);
            size_.setWidth(std::max(size_.width(), std::ceil(line.naturalTextWidth())));
        }
        layout_.endLayout();

        // Lines are spaced by the size of their letters: the fonts' own ascents differ too much to mix.
        const qreal pull = style_.align & Qt::AlignHCenter ? 0.5 : style_.align & Qt::AlignRight ? 1 : 0;
        for (int i = 0; i < layout_.lineCount(); ++i) {
            QTextLine line = layout_.lineAt(i);
            const qreal size = line_size(line, zoom);
            // For size 20 and a line height of 1.2, the first baseline is at round(20 * 0.94) = 19
            // in a band of 24. A line is positioned by its top, hence the ascent is taken off.
            const qreal baseline = std::round(size_.height() + size * (style_.line_height / 2 + 0.34));
            line.setPosition({std::round((size_.width() - line.naturalTextWidth()) * pull), baseline - line.ascent()});
            size_.rheight() += size * style_.line_height;
        }
        size_.setHeight(std::ceil(size_.height()));
    }

    TextStyle style_;
    QTextOption::WrapMode breaks_ = QTextOption::NoWrap;
    QString text_;
    std::vector<Run> runs_;
    QTextLayout layout_;
    QSizeF size_;
};

// Whatever can change the result must be in here. A new field of TextStyle needs its place too, or
// texts that differ only in that field would share one entry.
QString cache_key(const QString& text, const TextStyle& style, TextLimits limits, qreal scale) {
    QString tag_colors;
    for (const auto& [said, drawn] : style.tag_colors) tag_colors += QString::asprintf("%x>%x ", said, drawn);
    return tag_colors +
           QString::asprintf("%g %d %x %x %x %g %d %d %d %g %g %g %g ", style.size, style.bold, style.color.rgba(),
                             style.outline.rgba(), style.align.toInt(), style.line_height, style.wrap, style.fold,
                             style.markup, limits.width, limits.height, scale, style.outline_width) +
           style.family + '|' + text;
}

}  // namespace

TextMetrics measure_text(const QString& text, const TextStyle& style, TextLimits limits) {
    static QCache<QString, TextMetrics> cache(2000);
    const QString key = cache_key(text, style, limits, 0);
    if (const TextMetrics* cached = cache.object(key)) return *cached;
    const TextMetrics metrics = Paragraph(text, style).fit(limits);
    // The cache owns this copy and may delete it at a later insert, so callers get a value and no
    // pointer.
    cache.insert(key, new TextMetrics(metrics));
    return metrics;
}

TextImage render_text(const QString& text, const TextStyle& style, TextLimits limits, qreal scale) {
    // In bytes: an image of 1024 by 512 takes 2 MiB, so four of them fill it.
    constexpr int budget = 8 << 20;
    constexpr int longest_side = 8192;
    static QCache<QString, TextImage> cache(budget);
    const QString key = cache_key(text, style, limits, scale);
    if (const TextImage* cached = cache.object(key)) return *cached;

    Paragraph paragraph(text, style);
    const QSizeF size = paragraph.fit(limits).size;
    // In proportion, a size of 24 gets about 2.2, one of 12 is raised to 1.8 and one of 88 held at
    // 6. The style's size counts, not the one that fit() came down to.
    const qreal thickness = style.outline_width > 0 ? style.outline_width : std::clamp(style.size / 11, 1.8, 6.0);
    const qreal outline_width = style.outline.alpha() > 0 ? thickness : 0;
    // For size 24 with that outline, ceil(2.2 + 3) = 6. The eighth leaves room for strokes that
    // reach past the measured box.
    const qreal margin = std::ceil(outline_width + style.size / 8);
    // A text of 100 by 29 with a margin of 6 at scale 2 makes 224 by 82 pixels.
    const QSize pixels = ((size + QSizeF(margin, margin) * 2) * scale).toSize();
    QImage image(pixels.boundedTo({longest_side, longest_side}), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in memory.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is copied, as copying one that is still
        // being painted on duplicates its pixels.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        painter.translate(margin, margin);
        paragraph.draw(painter, outline_width);
    }
    TextImage rendered{image, size, margin};
    // An image larger than the whole budget is deleted by insert() at once, so the cached object
    // must not be used after this.
    cache.insert(key, new TextImage(rendered), image.sizeInBytes());
    return rendered;
}

}  // namespace engine::detail
