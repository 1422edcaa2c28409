#include "textrenderer.h"

#include "textview/linestore.h"
#include "textview/selectiongeometry.h"
#include "textview/tablayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace {

constexpr int kCaretWidth = 2;

// Every character shown takes at least a pixel, so a width of w pixels shows at most w + 1 columns;
// a line of any length costs no more to paint than that.
qsizetype columnsWithin(qreal width) {
    return static_cast<qsizetype>(qCeil(width)) + 1;
}

} // namespace

QFont designFont() {
    QFont font(QStringLiteral("Courier New"));
    // In points, so it shows the same size as "Default font" at any resolution: Qt draws it at
    // the whole number of pixels nearest to 10 points (13 at 96 dots per inch).
    font.setPointSize(10);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

struct TextRenderer::PaintedLine {
    int index;
    std::string_view bytes;
    QString shown;
    QRectF rect;
};

namespace {

// Characters past the shown columns lie right of the area, since each takes a column at least.
int shownCharacters(const auto& line) {
    return static_cast<int>(
        std::min<qsizetype>(static_cast<qsizetype>(line.bytes.size()), line.shown.size()));
}

} // namespace

TextRenderer::TextRenderer(const TextStyle& style)
    : m_metrics(style.font) {
    setStyle(style);
}

void TextRenderer::setStyle(const TextStyle& style) {
    m_style = style;
    m_metrics = QFontMetricsF(style.font);
    const QFontMetrics whole(style.font);
    m_lineHeight = std::max(1, whole.height());
    m_ascent = whole.ascent();
}

void TextRenderer::paint(QPainter& painter, const LineStore& store, int firstLine,
                         const QRect& area, const LineMarks& marks) const {
    paintBackground(painter, area);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setFont(m_style.font);
    const int shownLines = (area.height() + m_lineHeight - 1) / m_lineHeight;
    const int lastLine = std::min(store.lineCount(), firstLine + shownLines);
    for (int i = std::max(0, firstLine); i < lastLine; ++i) {
        const std::string_view bytes = store.line(i);
        const int top = area.top() + (i - firstLine) * m_lineHeight;
        const PaintedLine line{i, bytes, tablayout::expand(bytes, columnsWithin(area.width())),
                               QRectF(area.left(), top, area.width(), m_lineHeight)};
        paintText(painter, line);
        paintSelection(painter, line, marks.selection);
        paintFoundMark(painter, line, marks.found);
        if (marks.caret && marks.caret->line == i)
            paintCaret(painter, line, marks.caret->column);
    }
    painter.restore();
}

int TextRenderer::columnAt(std::string_view line, qreal x, PastLineEnd past) const {
    const QString shown = tablayout::expand(line, columnsWithin(x));
    // The display column whose left edge is nearest to x: the last one at or left of x, or the
    // next one when that is as near or nearer.
    qsizetype nearest = fittingLength(shown, x);
    if (nearest < shown.size() && textX(shown, nearest + 1) - x <= x - textX(shown, nearest))
        ++nearest;
    const int column =
        static_cast<int>(tablayout::characterAt(line, nearest, tablayout::Snap::Nearest));
    const qsizetype lineWidth = tablayout::displayColumn(line, static_cast<qsizetype>(line.size()));
    const qreal endX = textX(shown, lineWidth);
    if (past == PastLineEnd::Clamp || x <= endX)
        return column;
    const qreal blank = m_metrics.horizontalAdvance(QLatin1Char(' '));
    return static_cast<int>(line.size()) + qRound((x - endX) / blank);
}

qsizetype TextRenderer::fittingLength(const QString& shown, qreal width) const {
    // Binary search for the longest start of the line whose right edge lies within the width.
    qsizetype low = 0;
    qsizetype high = shown.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (textX(shown, middle) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void TextRenderer::paintBackground(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, m_style.background);
}

void TextRenderer::paintText(QPainter& painter, const PaintedLine& line) const {
    painter.setPen(m_style.text);
    painter.drawText(QPointF(line.rect.left() + m_style.leftIndent, line.rect.top() + m_ascent),
                     line.shown);
}

void TextRenderer::paintSelection(QPainter& painter, const PaintedLine& line,
                                  const SelectionGeometry* selection) const {
    if (!selection)
        return;
    if (const std::optional<ColumnSpan> span = selection->spanOn(line.index))
        paintHighlight(painter, line, *span, m_style.selectionText, m_style.selectionBackground);
}

void TextRenderer::paintFoundMark(QPainter& painter, const PaintedLine& line,
                                  const std::optional<FoundMark>& mark) const {
    if (mark && mark->line == line.index)
        paintHighlight(painter, line, {mark->startColumn, mark->endColumn, false},
                       m_style.foundText, m_style.foundBackground);
}

// A highlight covers its characters with its background and paints them again in its text colour,
// clipped to its rectangle, so no edge of the plain text shows through.
void TextRenderer::paintHighlight(QPainter& painter, const PaintedLine& line,
                                  const ColumnSpan& span, const QColor& text,
                                  const QColor& background) const {
    const auto xOf = [&](int column) {
        return line.rect.left() + textX(line.shown, tablayout::displayColumn(line.bytes, column));
    };
    const int length = shownCharacters(line);
    const int start = std::clamp(span.start, 0, length);
    const int end = std::clamp(span.end, start, length);
    const qreal breakWidth = span.throughBreak ? m_metrics.horizontalAdvance(QLatin1Char(' ')) : 0;
    const QRectF rect(xOf(start), line.rect.top(), xOf(end) - xOf(start) + breakWidth,
                      line.rect.height());
    if (rect.width() <= 0)
        return;
    painter.fillRect(rect, background);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(text);
    painter.drawText(QPointF(line.rect.left() + m_style.leftIndent, line.rect.top() + m_ascent),
                     line.shown);
    painter.restore();
}

void TextRenderer::paintCaret(QPainter& painter, const PaintedLine& line, int column) const {
    const int shownColumn = std::min(column, static_cast<int>(line.bytes.size()));
    if (shownColumn > shownCharacters(line))
        return;
    const qsizetype displayColumn = tablayout::displayColumn(line.bytes, shownColumn);
    const qreal x = line.rect.left() + textX(line.shown, displayColumn);
    painter.fillRect(QRectF(x, line.rect.top(), kCaretWidth, line.rect.height()), m_style.text);
}

qreal TextRenderer::textX(const QString& shown, qsizetype displayColumn) const {
    const qsizetype inside = std::min(displayColumn, shown.size());
    const qreal blanks = static_cast<qreal>(displayColumn - inside);
    return m_style.leftIndent + m_metrics.horizontalAdvance(shown.left(inside)) +
           blanks * m_metrics.horizontalAdvance(QLatin1Char(' '));
}
