/*
 * Divides the rows of a text copy into pages and paints them one at a time. PageGeometry expresses
 * the printable area in screen pixels; the PrintPages constructor wraps the text to that width and
 * fixes the rows per page and the page count, which paint relies on. The copy must therefore not
 * be wrapped anew afterwards.
 */
#include "printpages.h"

#include "print/printtext.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QtMath>

PageGeometry PageGeometry::of(const QPrinter& printer, const QPaintDevice& screen) {
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    // With a printer at 1200 dpi and a screen at 96, the scale is 12.5, and a printable width of
    // 9600 dots becomes a window 768 pixels wide.
    const qreal scaleX = qreal(printer.logicalDpiX()) / screen.logicalDpiX();
    const qreal scaleY = qreal(printer.logicalDpiY()) / screen.logicalDpiY();
    return {QSizeF(printable.width() / scaleX, printable.height() / scaleY), scaleX, scaleY};
}

void PageGeometry::apply(QPainter& painter) const {
    painter.scale(scaleX, scaleY);
}

QFont printFont(const QFont& screenFont) {
    QFont font = screenFont;
    // A font set in points has no pixel size of its own (QFont reports -1), so the resolved size
    // is taken from QFontInfo.
    font.setPixelSize(QFontInfo(screenFont).pixelSize());
    return font;
}

PrintPages::PrintPages(PrintText& text, const PrintLook& look, QSizeF window,
                       const std::function<void()>& meanwhile)
    : m_text(text)
    , m_look(look)
    , m_renderer(look.text)
    , m_width(qFloor(window.width())) {
    // Measured before wrapping, because the number column narrows the width left for text.
    if (look.lineNumbers)
        m_numberWidth = qCeil(
            QFontMetricsF(look.text.font).horizontalAdvance(QString::number(text.lineCount())));
    if (look.wrapLines)
        text.wrap(m_renderer, m_width - m_numberWidth, meanwhile);
    // A window 1000 high with lines of 16 and a header holds 984 / 16 = 61 rows. The minimum of 1
    // keeps the division below from failing when not even one line fits.
    m_rowsPerPage =
        std::max(1, (qFloor(window.height()) - headerHeight()) / m_renderer.lineHeight());
    // Rounds up, and must follow the wrapping, which can change the row count: at 61 rows a page,
    // 122 rows make 2 pages and 123 make 3.
    m_count = (text.rowCount() + m_rowsPerPage - 1) / m_rowsPerPage;
}

int PrintPages::headerHeight() const {
    return m_look.header ? m_renderer.lineHeight() : 0;
}

void PrintPages::paint(QPainter& painter, int page) const {
    const int firstRow = page * m_rowsPerPage;
    const int top = headerHeight();
    const QRect textArea(m_numberWidth, top, m_width - m_numberWidth,
                         m_rowsPerPage * m_renderer.lineHeight());
    m_renderer.paint(painter, m_text.rows(), firstRow, textArea, {});
    if (m_look.lineNumbers)
        paintLineNumbers(painter, firstRow, top);
    if (m_look.header)
        paintHeader(painter, page);
}

// Continuation rows of a wrapped line carry no number.
void PrintPages::paintLineNumbers(QPainter& painter, int firstRow, int top) const {
    const int lineHeight = m_renderer.lineHeight();
    // The last page may be short, so the number background ends with its last row.
    const int lastRow = std::min(m_text.rowCount(), firstRow + m_rowsPerPage);
    painter.fillRect(QRect(0, top, m_numberWidth, (lastRow - firstRow) * lineHeight),
                     m_look.numberBackground);
    painter.setFont(m_look.text.font);
    painter.setPen(m_look.numberText);
    for (int row = firstRow; row < lastRow; ++row) {
        const int number = m_text.lineNumber(row);
        if (number == 0)
            continue;
        const QRectF cell(0, top + (row - firstRow) * lineHeight, m_numberWidth, lineHeight);
        painter.drawText(cell, Qt::AlignRight | Qt::AlignTop, QString::number(number));
    }
}

// The document name at the top left; the page number at the top right, its right end one
// average character width in from the edge.
void PrintPages::paintHeader(QPainter& painter, int page) const {
    QFont bold = m_look.text.font;
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const QString pageText = QStringLiteral("Page %1/%2").arg(page + 1).arg(m_count);
    const qreal pageLeft =
        m_width - metrics.averageCharWidth() - metrics.horizontalAdvance(pageText);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, metrics.ascent()), m_look.documentName);
    painter.drawText(QPointF(pageLeft, metrics.ascent()), pageText);
}
