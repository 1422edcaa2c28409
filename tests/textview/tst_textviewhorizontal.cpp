/*
 * Checks how a text view moves its text sideways to keep the caret and a found mark in sight, and
 * that clicks, drags and painting agree with that movement. Rows describe what the user does as a
 * Gesture, a function run on a fresh view, and name the caret position and the edge where the
 * caret should end up. The tests work out the caret's place in pixels on their own, from the
 * indent, the cell width, the tab layout and the view's offset, and compare it with the viewport.
 * The last test compares the painted pixels with an unmoved painting.
 */
#include "textmodel/linestore.h"
#include "textmodel/tablayout.h"
#include "textview/textrenderer.h"
#include "textviewfixture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <functional>

namespace {

// Line 1 holds "harbour" at columns 141 and 209, far past the right edge of a 400-pixel view;
// line 2 is as wide but made of tabs.
const QByteArray kWide = QByteArray(140, '-') + " harbour" + QByteArray(60, '-') + " harbour";
const QByteArray kTabbed = QByteArray("ab\t").repeated(30);
// Has to follow kWide and kTabbed, since objects at namespace scope in one source file are
// initialised in the order of their definitions.
const QByteArray kText = "short line\r\n" + kWide + "\r\n" + kTabbed + "\r\nshort again";

// Has to equal the indent the view paints with: the expected caret places and the blank strip are
// measured from it.
constexpr int kLeftIndent = 20;

using Gesture = std::function<void(TextView&)>;

// Where the caret ends up on the screen.
enum class Edge {
    Unmoved, // the text is not moved at all
    Left,    // the caret stands at the left indent
    Right,   // the caret touches the right edge
    Inside,  // neither at the indent nor at the right edge
};

// Turns key presses into a gesture that can be run any number of times, as kToTheWideLineEnd is
// shared by many rows.
Gesture keys(std::initializer_list<KeyPress> presses) {
    const QTestEventList events = keyClicks(presses);
    return [events](TextView& view) {
        // The captured list is const inside the lambda and simulate() is not a const method, so
        // each run replays a copy.
        QTestEventList replayed = events;
        replayed.simulate(&view);
    };
}

Gesture then(Gesture first, Gesture second) {
    return [first, second](TextView& view) {
        first(view);
        second(view);
    };
}

Gesture blockDrag(TextPosition from, TextPosition to) {
    return [from, to](TextView& view) {
        // Both points are worked out before the press, so they refer to the text as it stands when
        // the gesture starts.
        const QPoint start = pointAt(view, from.line, from.column);
        const QPoint end = pointAt(view, to.line, to.column);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::AltModifier, start);
        QTest::mouseMove(view.viewport(), end);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::AltModifier, end);
    };
}

// From the start of the text this leads to {1, 216}, the end of kWide: 140 + 8 + 60 + 8
// characters.
const Gesture kToTheWideLineEnd = keys({{Qt::Key_Down}, {Qt::Key_End}});

} // namespace

// The declarations let both types serve as columns of test data. They have to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Edge)

class TextViewHorizontalTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void caretStaysInView_data();
    void caretStaysInView();
    void dragPastTheRightEdge();
    void clickWithTheTextMoved();
    void textIsPaintedMoved();

private:
    // One width for all characters: the pixel sums here hold only as long as the view's font has a
    // fixed pitch.
    qreal cellWidth() const { return QFontMetricsF(m_view->textFont()).horizontalAdvance('x'); }
    // The caret's left edge in the viewport, where it is painted.
    qreal caretX() const;
    std::unique_ptr<TextView> m_view;
};

void TextViewHorizontalTest::init() {
    m_view = shownView(kText);
    QVERIFY(m_view);
}

void TextViewHorizontalTest::cleanup() {
    m_view.reset();
}

qreal TextViewHorizontalTest::caretX() const {
    const TextPosition caret = m_view->caretPosition();
    const std::string_view line = m_view->lineStore().line(caret.line);
    const bool inBlock = m_view->selection() && m_view->selection()->mode == SelectionMode::Block;
    // A stream caret keeps its column on a shorter line but is drawn at the line's end: {0, 216}
    // on "short line" counts as column 10. In a block the caret is drawn in the empty space, so
    // column 100 stays 100.
    const int column = inBlock ? caret.column : m_view->lineStore().clamped(caret).column;
    // The display column counts a tab by the cells it fills, so it can be larger than the
    // character column.
    return kLeftIndent + tablayout::displayColumn(line, column) * cellWidth() -
           m_view->horizontalOffset();
}

void TextViewHorizontalTest::caretStaysInView_data() {
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<TextPosition>("caret");
    QTest::addColumn<Edge>("edge");
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers control = Qt::ControlModifier;
    QTest::newRow("end of a wide line") << kToTheWideLineEnd << TextPosition{1, 216} << Edge::Right;
    QTest::newRow("right arrow within the view")
        << keys({{Qt::Key_Down}, {Qt::Key_Right, {}, 10}}) << TextPosition{1, 10} << Edge::Unmoved;
    QTest::newRow("right arrow past the edge")
        << keys({{Qt::Key_Down}, {Qt::Key_Right, {}, 60}}) << TextPosition{1, 60} << Edge::Right;
    // The 140 dashes are one word; the next one starts behind the blank, at 141.
    QTest::newRow("word right past the edge")
        << keys({{Qt::Key_Down}, {Qt::Key_Right, control}}) << TextPosition{1, 141} << Edge::Right;
    QTest::newRow("home back to column 0")
        << then(kToTheWideLineEnd, keys({{Qt::Key_Home}})) << TextPosition{1, 0} << Edge::Unmoved;
    // The text stays where it was, so the caret stands three cells short of the right edge.
    QTest::newRow("left arrow within the view")
        << then(kToTheWideLineEnd, keys({{Qt::Key_Left, {}, 3}})) << TextPosition{1, 213}
        << Edge::Inside;
    QTest::newRow("left arrow past the indent")
        << then(kToTheWideLineEnd, keys({{Qt::Key_Left, {}, 100}})) << TextPosition{1, 116}
        << Edge::Left;
    // The kept column is 216, but the caret is drawn at column 10, left of the moved view, so the
    // text comes back until the caret reaches the indent.
    QTest::newRow("up to a short line")
        << then(kToTheWideLineEnd, keys({{Qt::Key_Up}})) << TextPosition{0, 216} << Edge::Left;
    // The line has only 90 characters, so the caret is drawn at its end, which the tabs push far
    // to the right.
    QTest::newRow("down to a line of tabs")
        << then(kToTheWideLineEnd, keys({{Qt::Key_Down}})) << TextPosition{2, 216} << Edge::Right;
    QTest::newRow("text end") << then(kToTheWideLineEnd, keys({{Qt::Key_End, control}}))
                              << TextPosition{3, 11} << Edge::Left;
    QTest::newRow("selecting to the line end")
        << keys({{Qt::Key_Down}, {Qt::Key_End, shift}}) << TextPosition{1, 216} << Edge::Right;
    QTest::newRow("chapter jump") << then(kToTheWideLineEnd, [](TextView& v) { v.jumpToLine(1); })
                                  << TextPosition{1, 0} << Edge::Unmoved;
    QTest::newRow("caret line keeps the column")
        << then(kToTheWideLineEnd, [](TextView& v) { v.setCaretLine(0); }) << TextPosition{0, 216}
        << Edge::Left;
    QTest::newRow("block corner past a short line")
        << then(blockDrag({1, 2}, {0, 5}), keys({{Qt::Key_Right, shift, 95}}))
        << TextPosition{0, 100} << Edge::Right;
    QTest::newRow("match past the right edge") << Gesture([](TextView& v) {
        v.showFoundMark({1, 141, 148}, {1, 148});
    }) << TextPosition{1, 148} << Edge::Right;
    // The view shows the end of the line, so the match at 141 lies to its left and the caret, set
    // at the start of the match, stops at the indent.
    QTest::newRow("match found backward, left of the view")
        << then(kToTheWideLineEnd,
                [](TextView& v) {
                    v.showFoundMark({1, 141, 148}, {1, 141});
                })
        << TextPosition{1, 141} << Edge::Left;
    QTest::newRow("match already in view") << then(kToTheWideLineEnd, [](TextView& v) {
        v.showFoundMark({1, 209, 216}, {1, 216});
    }) << TextPosition{1, 216} << Edge::Right;
}

// The text moves by the least amount that shows the caret: a caret that leaves the view on the
// right stops at the right edge, one that leaves it on the left stops at the indent.
void TextViewHorizontalTest::caretStaysInView() {
    QFETCH(Gesture, gesture);
    QFETCH(TextPosition, caret);
    QFETCH(Edge, edge);
    gesture(*m_view);
    QCOMPARE(m_view->caretPosition(), caret);
    const qreal x = caretX();
    const int width = m_view->viewport()->width();
    // Holds for every row, whatever its edge. The offset is whole pixels while a cell may be a
    // fraction wide, hence the tolerance of one pixel.
    QVERIFY2(x >= kLeftIndent - 1 && x + TextRenderer::kCaretWidth <= width + 1,
             qPrintable(QString::number(x)));
    switch (edge) {
    case Edge::Unmoved:
        // Only the final offset counts, so a row that moves the text and brings it back, such as
        // Home, belongs here too.
        QCOMPARE(m_view->horizontalOffset(), 0);
        break;
    case Edge::Left:
        QVERIFY2(x < kLeftIndent + 1, qPrintable(QString::number(x)));
        break;
    case Edge::Right:
        QVERIFY2(x + TextRenderer::kCaretWidth > width - 1, qPrintable(QString::number(x)));
        break;
    case Edge::Inside:
        QVERIFY2(x >= kLeftIndent + 1 && x + TextRenderer::kCaretWidth <= width - 1,
                 qPrintable(QString::number(x)));
        break;
    }
    if (const std::optional<FoundMark> mark = m_view->foundMark()) {
        const qreal start =
            kLeftIndent + mark->startColumn * cellWidth() - m_view->horizontalOffset();
        QVERIFY2(start >= kLeftIndent - 1, qPrintable(QString::number(start)));
    }
}

// A drag past the right edge selects on to the columns there and brings them into view.
void TextViewHorizontalTest::dragPastTheRightEdge() {
    QWidget* viewport = m_view->viewport();
    const QPoint pastTheEdge(viewport->width() + qRound(3 * cellWidth()),
                             pointAt(*m_view, 1, 0).y());
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointAt(*m_view, 1, 5));
    QTest::mouseMove(viewport, pastTheEdge);
    const TextPosition first = m_view->caretPosition();
    // An estimate from the unmoved text: a viewport 400 pixels wide with cells of 8 pixels would
    // give 380 / 8 = 47. The drag has to reach beyond it.
    const int lastColumnInView = (viewport->width() - kLeftIndent) / qRound(cellWidth());
    QVERIFY2(first.column > lastColumnInView, qPrintable(QString::number(first.column)));
    QVERIFY(m_view->horizontalOffset() > 0);
    QVERIFY(caretX() + TextRenderer::kCaretWidth > viewport->width() - 1);
    // The text has moved under the mouse, so nearly the same spot now lies over a later column and
    // the selection grows further. The step of one pixel makes it a new mouse position.
    QTest::mouseMove(viewport, pastTheEdge + QPoint(1, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pastTheEdge + QPoint(1, 0));
    QVERIFY(m_view->caretPosition().column > first.column);
    QCOMPARE(m_view->selection()->anchor, (TextPosition{1, 5}));
    QCOMPARE(m_view->selectedText(), kWide.mid(5, m_view->caretPosition().column - 5));
}

// A click hits the character drawn under the mouse, wherever the text has moved to.
void TextViewHorizontalTest::clickWithTheTextMoved() {
    kToTheWideLineEnd(*m_view);
    const int offset = m_view->horizontalOffset();
    QVERIFY(offset > 0);
    const int column = 200;
    // pointAt() gives the place in the unmoved text, so the offset is taken off to find where the
    // character is drawn. Column 200 is 16 cells before the line end, which the view has just
    // brought to its right edge.
    const QPoint drawnAt = pointAt(*m_view, 1, column) - QPoint(offset, 0);
    QVERIFY(drawnAt.x() > kLeftIndent);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, drawnAt);
    QCOMPARE(m_view->caretPosition(), (TextPosition{1, column}));
    // The column clicked was in view already, so the text may not move.
    QCOMPARE(m_view->horizontalOffset(), offset);
}

// The view shows the same pixels as the whole lines painted unmoved, shifted left by the offset,
// with the indent strip left blank; the found mark moves with its text.
void TextViewHorizontalTest::textIsPaintedMoved() {
    m_view->showFoundMark({1, 209, 216}, {1, 216});
    const int offset = m_view->horizontalOffset();
    QVERIFY(offset > 0);
    const QImage shown = m_view->viewport()->grab().toImage();

    const TextRenderer renderer;
    // Wider than the view by the offset, so that each pixel shown has its counterpart at x +
    // offset. This takes one image pixel for each pixel of the view.
    QImage unmoved(shown.width() + offset, shown.height(), QImage::Format_RGB32);
    QPainter painter(&unmoved);
    LineMarks marks;
    marks.found = m_view->foundMark();
    renderer.paint(painter, m_view->lineStore(), m_view->topLine(), unmoved.rect(), marks);
    painter.end();

    const QRgb background = m_view->backgroundColor().rgb();
    int differing = 0;
    bool foundShown = false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // With an offset of 1000, for example, x = 20 is compared with 1020 in the unmoved
            // picture, while x = 0 to 19 has to be background.
            const QRgb expected = x < kLeftIndent ? background : unmoved.pixel(x + offset, y);
            differing += shown.pixel(x, y) != expected ? 1 : 0;
            foundShown = foundShown || shown.pixel(x, y) == QColor(Qt::black).rgb();
        }
    QCOMPARE(differing, 0);
    // The pictures would also agree if the mark were missing from both, so a black pixel has to be
    // seen as well.
    QVERIFY(foundShown);
}

QTEST_MAIN(TextViewHorizontalTest)
#include "tst_textviewhorizontal.moc"
