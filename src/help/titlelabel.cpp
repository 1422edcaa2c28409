/*
 * Draws one line of text three times at small offsets, so that two coloured copies show behind the
 * letters.
 */
#include "titlelabel.h"

#include <QPainter>

TitleLabel::TitleLabel(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_text(text) {
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    setFont(titleFont);
}

QSize TitleLabel::sizeHint() const {
    // Room for the highlight below and to the right of the letters.
    return fontMetrics().size(Qt::TextSingleLine, m_text) + QSize(2, 2);
}

void TitleLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Centring in a rectangle two pixels short on each axis leaves room for the copy shifted by 2.
    const QRect area = rect().adjusted(0, 0, -2, -2);
    const auto drawAt = [&](int offset, const QColor& color) {
        painter.setPen(color);
        painter.drawText(area.translated(offset, offset), Qt::AlignCenter, m_text);
    };
    // Each copy paints over the one before, so the unshifted text must come last.
    drawAt(2, palette().color(QPalette::HighlightedText));
    drawAt(1, palette().color(QPalette::Light));
    drawAt(0, palette().color(QPalette::WindowText));
}
