/*
 * Prepares shown text views of a known height and turns lines and display columns into mouse
 * points. The sizes and points are worked out from the view's own font, so they hold for whichever
 * font it uses.
 */
#include "textviewfixture.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTest>
#include <cstring>

namespace {

// Has to match where the view draws column 0, or the points from pointAt miss their columns.
constexpr int kLeftIndent = 20;

} // namespace

// QTest frees the returned string with delete[], which qstrdup's allocation allows.
char* toString(const TextPosition& position) {
    return qstrdup(QByteArray("(" + QByteArray::number(position.line) + ", " +
                              QByteArray::number(position.column) + ")")
                       .constData());
}

QByteArray linesNumberedFromZero(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    return text;
}

QTestEventList keyClicks(std::initializer_list<KeyPress> presses) {
    QTestEventList events;
    for (const KeyPress& press : presses)
        for (int i = 0; i < press.times; ++i)
            events.addKeyClick(press.key, press.modifiers);
    return events;
}

int heightForWholeLines(const TextView& view, int wholeLines) {
    const int lineHeight = QFontMetrics(view.textFont()).height();
    // The extra half line leaves room for rounding without fitting another whole line.
    return wholeLines * lineHeight + lineHeight / 2 + 2 * view.frameWidth();
}

std::unique_ptr<TextView> shownView(QByteArrayView text, int wholeLines) {
    auto view = std::make_unique<TextView>();
    view->load(bufferOf(text));
    view->resize(400, heightForWholeLines(*view, wholeLines));
    view->show();
    // A null result means the window was not exposed in time, so callers check for it.
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view;
}

QPoint pointAt(const TextView& view, int line, int displayColumn) {
    const qreal cellWidth = QFontMetricsF(view.textFont()).horizontalAdvance(QLatin1Char('x'));
    const int lineHeight = QFontMetrics(view.textFont()).height();
    // Rounds after multiplying, so fractions do not add up: at a width of 7.6, column 9 is at 68,
    // not 72. Sideways scrolling is not taken into account.
    const int x = kLeftIndent + qRound(displayColumn * cellWidth) + 1;
    return {x, (line - view.topLine()) * lineHeight + lineHeight / 2};
}

const QByteArray kTabbedLines = "alpha beta\r\n"
                                "ab\tcd\r\n"
                                "\tX\r\n"
                                "short";

QPoint pointAt(const TextView& view, Cell cell) {
    return pointAt(view, cell.line, cell.displayColumn);
}

void TabbedLinesTestCase::init() {
    m_view = shownView(kTabbedLines);
    QVERIFY(m_view);
}

void TabbedLinesTestCase::cleanup() {
    m_view.reset();
}
