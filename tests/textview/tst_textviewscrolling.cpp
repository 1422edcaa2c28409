/*
 * Checks which line a text view shows at its top after jumps, caret moves, paging, wheel turns and
 * font changes. The usual setup is 1000 lines in a view sized for 31 whole lines, and the expected
 * numbers follow from these two. Two limits apply: the program may bring the last line to the top,
 * while the reader's own scrolling stops when the last page is full.
 */
#include "textviewfixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// The number of lines the view is made to fit. The expected top lines in the tables are worked out
// for 31, so they have to change with it.
constexpr int kWholeLines = 31;

} // namespace

class TextViewScrollingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wholeLinesFit();
    void jumpToLine_data();
    void jumpToLine();
    void setCaretLine_data();
    void setCaretLine();
    void setCaretLineKeepsColumnPastShortLines();
    void setCaretLineOnEmptyText();
    void topLineReachesTheLastLine();
    void readerScrollingStopsAtLastFullPage();
    void fontChangesTheVisibleLineCount_data();
    void fontChangesTheVisibleLineCount();

private:
    std::unique_ptr<TextView> m_view;
};

void TextViewScrollingTest::init() {
    m_view = shownView(linesNumberedFromZero(1000), kWholeLines);
    // A view that could not be set up stops the test here, before it is used.
    QVERIFY(m_view);
}

void TextViewScrollingTest::cleanup() {
    m_view.reset();
}

void TextViewScrollingTest::wholeLinesFit() {
    QCOMPARE(m_view->visibleLineCount(), kWholeLines);
    QCOMPARE(m_view->lineCount(), 1000);
    QCOMPARE(m_view->topLine(), 0);
}

void TextViewScrollingTest::jumpToLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<int>("topLine");
    QTest::newRow("middle of the text") << 100 << 100 << 85;
    QTest::newRow("near the start") << 10 << 10 << 0;
    QTest::newRow("first line that can be centred") << 16 << 16 << 1;
    QTest::newRow("centring would give top 0") << 15 << 15 << 0;
    QTest::newRow("last line") << 999 << 999 << 984;
    QTest::newRow("past the end centres the last line") << 5000 << 999 << 984;
    QTest::newRow("negative means line 0") << -7 << 0 << 0;
}

void TextViewScrollingTest::jumpToLine() {
    QFETCH(int, line);
    QFETCH(int, caretLine);
    QFETCH(int, topLine);
    // Starting at column 4 shows that a jump sets the column back to 0, which setCaretLine() does
    // not do.
    m_view->setCaretPosition({500, 4});
    m_view->jumpToLine(line);
    QCOMPARE(m_view->caretPosition(), (TextPosition{caretLine, 0}));
    QCOMPARE(m_view->topLine(), topLine);
}

void TextViewScrollingTest::setCaretLine_data() {
    QTest::addColumn<int>("topBefore");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<int>("topLine");
    QTest::newRow("above the view becomes the top line") << 200 << 150 << 150 << 150;
    QTest::newRow("first visible line") << 200 << 200 << 200 << 200;
    QTest::newRow("inside the view") << 200 << 215 << 215 << 200;
    QTest::newRow("last whole line") << 200 << 230 << 230 << 200;
    QTest::newRow("below the view becomes the last whole line") << 200 << 231 << 231 << 201;
    QTest::newRow("far below") << 0 << 250 << 250 << 220;
    QTest::newRow("less than k from the start") << 0 << 30 << 30 << 0;
    QTest::newRow("past the end is the last line") << 0 << 1000 << 999 << 969;
    QTest::newRow("below 0 is line 0") << 200 << -1 << 0 << 0;
}

void TextViewScrollingTest::setCaretLine() {
    QFETCH(int, topBefore);
    QFETCH(int, line);
    QFETCH(int, caretLine);
    QFETCH(int, topLine);
    m_view->setCaretPosition({topBefore, 3});
    // The top is set after the caret, so that the row's starting point holds even if placing the
    // caret scrolled the view.
    m_view->setTopLine(topBefore);
    m_view->setCaretLine(line);
    QCOMPARE(m_view->caretPosition(), (TextPosition{caretLine, 3}));
    QCOMPARE(m_view->topLine(), topLine);
}

void TextViewScrollingTest::setCaretLineKeepsColumnPastShortLines() {
    m_view->load(bufferOf("a long first line\r\nab\r\nanother long line"));
    m_view->setCaretPosition({0, 12});
    m_view->setCaretLine(1);
    QCOMPARE(m_view->caretPosition(), (TextPosition{1, 12}));
    m_view->setCaretLine(2);
    QCOMPARE(m_view->caretPosition(), (TextPosition{2, 12}));
}

void TextViewScrollingTest::setCaretLineOnEmptyText() {
    m_view->clear();
    m_view->setCaretLine(5);
    QCOMPARE(m_view->caretPosition().line, 0);
    QCOMPARE(m_view->topLine(), 0);
}

// Any line may be the top one when set directly, even with a nearly empty page below it. Values
// outside 0 to 999 are clamped.
void TextViewScrollingTest::topLineReachesTheLastLine() {
    m_view->setTopLine(999);
    QCOMPARE(m_view->topLine(), 999);
    m_view->setTopLine(1200);
    QCOMPARE(m_view->topLine(), 999);
    m_view->setTopLine(-4);
    QCOMPARE(m_view->topLine(), 0);
}

void TextViewScrollingTest::readerScrollingStopsAtLastFullPage() {
    const int lastFullPage = 1000 - kWholeLines;
    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(m_view->topLine(), lastFullPage);
    QTest::keyClick(m_view.get(), Qt::Key_PageDown);
    QCOMPARE(m_view->topLine(), lastFullPage);

    // Five notches down in one event, sent when the view is already at the reader's limit.
    QWheelEvent wheel(QPointF(5, 5), m_view->viewport()->mapToGlobal(QPointF(5, 5)), {},
                      QPoint(0, -120 * 5), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_view->viewport(), &wheel);
    QCOMPARE(m_view->topLine(), lastFullPage);

    // A jump goes further; the reader's own scrolling then leads back.
    m_view->jumpToLine(999);
    QCOMPARE(m_view->topLine(), 984);
    // Page Down must not pull the view back from 984 to the limit of 969; it leaves the top as it
    // is.
    QTest::keyClick(m_view.get(), Qt::Key_PageDown);
    QCOMPARE(m_view->topLine(), 984);
    QTest::keyClick(m_view.get(), Qt::Key_PageUp);
    // A page moves by one line less than it shows, so one line stays in view: 984 - 30 = 954. The
    // next Page Down would reach 984 again but is held at 969.
    QCOMPARE(m_view->topLine(), 984 - (kWholeLines - 1));
    QTest::keyClick(m_view.get(), Qt::Key_PageDown);
    QCOMPARE(m_view->topLine(), lastFullPage);
}

// The second column is a sign: 1 when the design font shows more lines than the row's font, 0 for
// the same number, -1 for fewer.
void TextViewScrollingTest::fontChangesTheVisibleLineCount_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("againstDesignFont");
    QTest::newRow("larger") << 26 << 1;
    QTest::newRow("the design size") << 13 << 0;
    QTest::newRow("smaller") << 7 << -1;
}

// The page is as many whole lines as the font lets fit, and the reader's scrolling ends at the last
// full page of that size.
void TextViewScrollingTest::fontChangesTheVisibleLineCount() {
    QFETCH(int, pixelSize);
    QFETCH(int, againstDesignFont);
    QFont font = m_view->textFont();
    font.setPixelSize(pixelSize);
    m_view->setTextFont(font);

    const int lineHeight = QFontMetrics(m_view->textFont()).height();
    const int k = m_view->visibleLineCount();
    QCOMPARE(k, m_view->viewport()->height() / lineHeight);
    // The difference of the two comparisons gives that sign: with 15 lines it is 1 - 0 = 1.
    QCOMPARE((kWholeLines > k) - (kWholeLines < k), againstDesignFont);
    // The scroll bar has to follow the font as well: with 31 lines the page step is 31 and the
    // maximum 969.
    QCOMPARE(m_view->verticalScrollBar()->pageStep(), k);
    QCOMPARE(m_view->verticalScrollBar()->maximum(), 1000 - k);

    m_view->setCaretPosition({0, 0});
    QTest::keyClick(m_view.get(), Qt::Key_PageDown);
    QCOMPARE(m_view->topLine(), k - 1);
    QTest::keyClick(m_view.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(m_view->topLine(), 1000 - k);
}

QTEST_MAIN(TextViewScrollingTest)
#include "tst_textviewscrolling.moc"
