#pragma once

#include "textmodel/textposition.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <optional>
#include <string_view>

class LineStore;
class QPainter;
class QRect;
class SelectionGeometry;
struct ColumnSpan;

// The view's design font: Courier New, 10 points.
QFont designFont();

// How the text looks. Colours of the selection and of the found-text mark are those the reader
// sets: white on navy and lime on black.
struct TextStyle {
    QFont font = designFont();
    QColor text = Qt::black;
    QColor background = QColor(204, 230, 255);
    QColor selectionText = Qt::white;
    QColor selectionBackground = QColor(0, 0, 128);
    QColor foundText = QColor(0, 255, 0);
    QColor foundBackground = Qt::black;
    int leftIndent = 20;
};

enum class PastLineEnd { Clamp, Extend };

// What is painted over the plain text; an absent part is not painted.
struct LineMarks {
    const SelectionGeometry* selection = nullptr;
    std::optional<FoundMark> found;
    std::optional<TextPosition> caret;
};

// Lays out and paints lines of a text on any painter, so the view and the printer show the same.
// Lines are never wrapped: what does not fit the area's width is cut off (a printer that wraps
// splits its lines first). Layout is in the pixels of the font's metrics on screen; a printer
// scales its painter to match. A character's width is its own advance, without kerning, so the
// place of any character is known without shaping the whole line before it.
class TextRenderer {
public:
    static constexpr int kCaretWidth = 2;

    explicit TextRenderer(const TextStyle& style = {});

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);
    int lineHeight() const { return m_lineHeight; }

    // Paints the background of the area, then the lines from firstLine down that fall into it,
    // their text moved left by horizontalOffset pixels and cut off at the left indent, which
    // stays blank.
    void paint(QPainter& painter, const LineStore& store, int firstLine, const QRect& area,
               const LineMarks& marks, int horizontalOffset = 0) const;

    // The left edge of the character at a column, measured from the left edge of the area
    // (indent included) with the text not moved. Columns past the end of the line are blanks.
    qreal xOf(std::string_view line, int column) const;

    // The character boundary nearest to x, measured as xOf measures. Past the end of the line
    // it is the line's length, or, to reach columns beyond the text as a block selection does,
    // one more column for every blank's width.
    int columnAt(std::string_view line, qreal x, PastLineEnd past = PastLineEnd::Clamp) const;

    // How many leading characters of a shown line fit within the width, indent included. A
    // printer wraps its lines where they stop fitting.
    qsizetype fittingLength(const QString& shown, qreal width) const;

private:
    struct PaintedLine;
    // A character of a line with its display column and the x of its left edge.
    struct Cell {
        int index = 0;
        int column = 0;
        qreal left = 0;
    };

    PaintedLine laidOut(int index, std::string_view bytes, const QRectF& rect,
                        int horizontalOffset) const;
    // The first character whose right edge reaches x; the line's end when there is none.
    Cell cellAt(std::string_view line, qreal x) const;
    // The cell at the index, walking on from a cell before it; the line's end at most.
    Cell walkTo(std::string_view line, Cell from, int index) const;
    Cell next(std::string_view line, Cell cell) const;
    // Walks on from a cell over the characters before the index whose right edge lies left of x.
    Cell walk(std::string_view line, Cell from, int index, qreal x) const;
    qreal advance(QChar c) const;
    // The left edge of a character at or after the first painted one, in the painter's x.
    qreal painterX(const PaintedLine& line, int column) const;

    void paintBackground(QPainter& painter, const QRect& area) const;
    void paintText(QPainter& painter, const PaintedLine& line) const;
    void paintSelection(QPainter& painter, const PaintedLine& line,
                        const SelectionGeometry* selection) const;
    void paintFoundMark(QPainter& painter, const PaintedLine& line,
                        const std::optional<FoundMark>& mark) const;
    void paintHighlight(QPainter& painter, const PaintedLine& line, const ColumnSpan& span,
                        const QColor& text, const QColor& background) const;
    void paintCaret(QPainter& painter, const PaintedLine& line, int column) const;

    TextStyle m_style;
    QFont m_font;
    QFontMetricsF m_metrics;
    std::array<qreal, 256> m_advances{};
    int m_lineHeight = 0;
    int m_ascent = 0;
};
