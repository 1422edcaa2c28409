#include "textrenderer.h"

#include "support/ansi.h"
#include "textmodel/linestore.h"
#include "textmodel/selectiongeometry.h"
#include "textmodel/tablayout.h"
#include "textmodel/textindex.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <limits>

namespace {

// Every character shown takes at least a pixel, so a width of w pixels shows at most w + 1 columns;
// a line of any length costs no more to paint than that.
int columnsWithin(qreal width) {
    return qCeil(width) + 1;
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

// The part of a line that falls into the area: its characters from the first one that reaches
// right of the left indent.
struct TextRenderer::PaintedLine {
    int index;
    std::string_view bytes;
    Cell first; // its left edge in the painter's coordinates
    QString shown;
    QRectF rect;

    // Characters past the shown columns lie right of the area, since each takes a column at least.
    int shownEnd() const {
        const int rest = columnCount(bytes) - first.index;
        return first.index + std::min<int>(rest, shown.size());
    }
};

TextRenderer::TextRenderer(const TextStyle& style)
    : m_metrics(style.font) {
    setStyle(style);
}

void TextRenderer::setStyle(const TextStyle& style) {
    m_style = style;
    m_font = style.font;
    m_font.setKerning(false);
    m_metrics = QFontMetricsF(m_font);
    for (std::size_t byte = 0; byte < m_advances.size(); ++byte)
        m_advances[byte] =
            m_metrics.horizontalAdvance(ansi::toUnicode(static_cast<unsigned char>(byte)));
    const QFontMetrics whole(m_font);
    m_lineHeight = std::max(1, whole.height());
    m_ascent = whole.ascent();
}

void TextRenderer::paint(QPainter& painter, const LineStore& store, int firstLine,
                         const QRect& area, const LineMarks& marks, int horizontalOffset) const {
    paintBackground(painter, area);
    painter.save();
    painter.setClipRect(area.adjusted(m_style.leftIndent, 0, 0, 0), Qt::IntersectClip);
    painter.setFont(m_font);
    const int shownLines = (area.height() + m_lineHeight - 1) / m_lineHeight;
    const int lastLine = std::min(store.lineCount(), firstLine + shownLines);
    for (int i = std::max(0, firstLine); i < lastLine; ++i) {
        const int top = area.top() + (i - firstLine) * m_lineHeight;
        const PaintedLine line =
            laidOut(i, store.line(i), QRectF(area.left(), top, area.width(), m_lineHeight),
                    horizontalOffset);
        paintText(painter, line);
        paintSelection(painter, line, marks.selection);
        paintFoundMark(painter, line, marks.found);
        if (marks.caret && marks.caret->line == i)
            paintCaret(painter, line, marks.caret->column);
    }
    painter.restore();
}

qreal TextRenderer::xOf(std::string_view line, int column) const {
    const Cell end = walkTo(line, {0, 0, static_cast<qreal>(m_style.leftIndent)}, column);
    const int blanks = std::max(0, column - columnCount(line));
    return end.left + blanks * m_advances[' '];
}

int TextRenderer::columnAt(std::string_view line, qreal x, PastLineEnd past) const {
    const Cell cell = cellAt(line, x);
    const int length = columnCount(line);
    if (cell.index < length) {
        const qreal right = next(line, cell).left;
        return cell.index + (x - cell.left <= right - x ? 0 : 1);
    }
    if (past == PastLineEnd::Clamp || x <= cell.left)
        return length;
    return length + qRound((x - cell.left) / m_advances[' ']);
}

qsizetype TextRenderer::fittingLength(const QString& shown, qreal width) const {
    qreal right = m_style.leftIndent;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        right += advance(shown[i]);
        if (right > width)
            return i;
    }
    return shown.size();
}

TextRenderer::PaintedLine TextRenderer::laidOut(int index, std::string_view bytes,
                                                const QRectF& rect, int horizontalOffset) const {
    Cell first = cellAt(bytes, m_style.leftIndent + horizontalOffset);
    first.left += rect.left() - horizontalOffset;
    // The first character reaches under the indent by less than its own columns.
    const int firstColumns =
        first.index < columnCount(bytes) ? next(bytes, first).column - first.column : 0;
    const QString shown =
        tablayout::expand(bytes.substr(byteIndex(first.index)),
                          firstColumns + columnsWithin(rect.width()), first.column);
    return {index, bytes, first, shown, rect};
}

TextRenderer::Cell TextRenderer::cellAt(std::string_view line, qreal x) const {
    return walk(line, {0, 0, static_cast<qreal>(m_style.leftIndent)}, columnCount(line), x);
}

TextRenderer::Cell TextRenderer::walkTo(std::string_view line, Cell from, int index) const {
    return walk(line, from, index, std::numeric_limits<qreal>::infinity());
}

TextRenderer::Cell TextRenderer::next(std::string_view line, Cell cell) const {
    return walkTo(line, cell, cell.index + 1);
}

// Walking a line is the one cost that grows with how far right the text is moved, so the loop
// keeps its cell in registers.
TextRenderer::Cell TextRenderer::walk(std::string_view line, Cell from, int index, qreal x) const {
    const int end = std::min(index, columnCount(line));
    const qreal blank = m_advances[' '];
    int i = from.index;
    int column = from.column;
    qreal left = from.left;
    while (i < end) {
        const auto c = static_cast<unsigned char>(line[byteIndex(i)]);
        const int nextColumn = c == '\t' ? tablayout::nextTabStop(column) : column + 1;
        const qreal right = left + (c == '\t' ? (nextColumn - column) * blank : m_advances[c]);
        if (right >= x)
            break;
        ++i;
        column = nextColumn;
        left = right;
    }
    return {i, column, left};
}

qreal TextRenderer::advance(QChar c) const {
    const std::optional<unsigned char> byte = ansi::fromUnicode(c);
    return byte ? m_advances[*byte] : m_metrics.horizontalAdvance(c);
}

qreal TextRenderer::painterX(const PaintedLine& line, int column) const {
    return walkTo(line.bytes, line.first, column).left;
}

void TextRenderer::paintBackground(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, m_style.background);
}

void TextRenderer::paintText(QPainter& painter, const PaintedLine& line) const {
    painter.setPen(m_style.text);
    painter.drawText(QPointF(line.first.left, line.rect.top() + m_ascent), line.shown);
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
    const int end = line.shownEnd();
    const int from = std::clamp(span.start, line.first.index, end);
    const int to = std::clamp(span.end, from, end);
    const qreal left = painterX(line, from);
    const qreal breakWidth = span.throughBreak ? m_advances[' '] : 0;
    const QRectF rect(left, line.rect.top(), painterX(line, to) - left + breakWidth,
                      line.rect.height());
    if (rect.width() <= 0)
        return;
    painter.fillRect(rect, background);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(text);
    painter.drawText(QPointF(line.first.left, line.rect.top() + m_ascent), line.shown);
    painter.restore();
}

void TextRenderer::paintCaret(QPainter& painter, const PaintedLine& line, int column) const {
    const int shownColumn = std::min(column, columnCount(line.bytes));
    if (shownColumn < line.first.index || shownColumn > line.shownEnd())
        return;
    const qreal x = painterX(line, shownColumn);
    painter.fillRect(QRectF(x, line.rect.top(), kCaretWidth, line.rect.height()), m_style.text);
}
