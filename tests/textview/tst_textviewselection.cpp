/*
 * Checks how a text view builds, reports and drops its selection, and how the selection, the caret
 * and the found mark affect one another. Keys, setSelection() and showFoundMark() change the
 * state, and the tests read it back as text and positions. Selection ends are text positions, so
 * they count characters, but a block is a rectangle of display columns on the screen. The rows use
 * the fixture's lines "alpha beta", "ab" with a tab and "cd", a tab with "X", and "short", where
 * the tabs end at display column 9.
 */
#include "textviewfixture.h"

#include <QTest>

namespace {

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kControlShift = Qt::ControlModifier | Qt::ShiftModifier;

} // namespace

class TextViewSelectionTest : public TabbedLinesTestCase {
    Q_OBJECT
private slots:
    void selectWithKeys_data();
    void selectWithKeys();
    void moveWithoutShiftDropsTheSelection();
    void selectedText_data();
    void selectedText();
    void emptySelectionIsNone();
    void caretInSelection_data();
    void caretInSelection();
    void foundMarkKeepsTheSelection();
    void foundMarkClearedByCaretMoves();
    void loadClearsSelectionAndMark();
};

// The start of a row becomes the anchor, and a number after the modifiers in keyClicks() repeats
// that key.
void TextViewSelectionTest::selectWithKeys_data() {
    QTest::addColumn<TextPosition>("start");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TextPosition>("caret");
    QTest::newRow("shift+right") << TextPosition{0, 0} << keyClicks({{Qt::Key_Right, kShift, 3}})
                                 << QByteArray("alp") << TextPosition{0, 3};
    QTest::newRow("shift+down") << TextPosition{0, 2} << keyClicks({{Qt::Key_Down, kShift}})
                                << QByteArray("pha beta\r\nab") << TextPosition{1, 2};
    // The caret keeps character column 8 on a line with two characters. The text stops at the end
    // of that line, so nothing is made up for the gap.
    QTest::newRow("shift+down past a short line")
        << TextPosition{0, 8} << keyClicks({{Qt::Key_Down, kShift, 2}})
        << QByteArray("ta\r\nab\tcd\r\n\tX") << TextPosition{2, 8};
    QTest::newRow("shift+end then shift+left")
        << TextPosition{0, 6} << keyClicks({{Qt::Key_End, kShift}, {Qt::Key_Left, kShift}})
        << QByteArray("bet") << TextPosition{0, 9};
    QTest::newRow("shift+left backwards")
        << TextPosition{1, 1} << keyClicks({{Qt::Key_Left, kShift, 3}}) << QByteArray("a\r\na")
        << TextPosition{0, 9};
    QTest::newRow("ctrl+shift+end")
        << TextPosition{2, 1} << keyClicks({{Qt::Key_End, kControlShift}})
        << QByteArray("X\r\nshort") << TextPosition{3, 5};
    QTest::newRow("ctrl+shift+home")
        << TextPosition{1, 3} << keyClicks({{Qt::Key_Home, kControlShift}})
        << QByteArray("alpha beta\r\nab\t") << TextPosition{0, 0};
    // A step by word takes in the blank after "alpha" and stops where "beta" begins.
    QTest::newRow("ctrl+shift+right")
        << TextPosition{0, 0} << keyClicks({{Qt::Key_Right, kControlShift}}) << QByteArray("alpha ")
        << TextPosition{0, 6};
    QTest::newRow("back to the anchor selects nothing")
        << TextPosition{0, 4} << keyClicks({{Qt::Key_Right, kShift}, {Qt::Key_Left, kShift}})
        << QByteArray() << TextPosition{0, 4};
}

void TextViewSelectionTest::selectWithKeys() {
    QFETCH(TextPosition, start);
    QFETCH(QTestEventList, events);
    QFETCH(QByteArray, text);
    QFETCH(TextPosition, caret);
    m_view->setCaretPosition(start);
    events.simulate(m_view.get());
    QCOMPARE(m_view->selectedText(), text);
    // A selection without text does not count as one, so the row that comes back to its anchor
    // expects none.
    QCOMPARE(m_view->hasSelection(), !text.isEmpty());
    QCOMPARE(m_view->caretPosition(), caret);
    if (m_view->hasSelection()) {
        QCOMPARE(m_view->selection()->mode, SelectionMode::Stream);
        // The anchor stays at the start even when the caret has moved in front of it; the ends are
        // not put in order.
        QCOMPARE(m_view->selection()->anchor, start);
    }
}

// The plain key moves on from the caret, from 2 to 3. It does not stop at an edge of the selection
// it drops.
void TextViewSelectionTest::moveWithoutShiftDropsTheSelection() {
    m_view->setCaretPosition({0, 0});
    QTest::keyClick(m_view.get(), Qt::Key_Right, kShift);
    QTest::keyClick(m_view.get(), Qt::Key_Right, kShift);
    QVERIFY(m_view->hasSelection());
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    QVERIFY(!m_view->hasSelection());
    QCOMPARE(m_view->selectedText(), QByteArray());
    QCOMPARE(m_view->caretPosition(), (TextPosition{0, 3}));
}

void TextViewSelectionTest::selectedText_data() {
    QTest::addColumn<TextSelection>("selection");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("stream on one line")
        << TextSelection{SelectionMode::Stream, {0, 1}, {0, 4}} << QByteArray("lph");
    QTest::newRow("stream backwards keeps tabs")
        << TextSelection{SelectionMode::Stream, {1, 4}, {0, 6}} << QByteArray("beta\r\nab\tc");
    QTest::newRow("stream ending at a line end")
        << TextSelection{SelectionMode::Stream, {0, 6}, {0, 10}} << QByteArray("beta");
    // From the end of one line to the start of the next there is just the line break, which is
    // text like any other.
    QTest::newRow("stream through a line break")
        << TextSelection{SelectionMode::Stream, {0, 10}, {1, 0}} << QByteArray("\r\n");
    QTest::newRow("stream columns clamped to the lines")
        << TextSelection{SelectionMode::Stream, {2, 9}, {3, 2}} << QByteArray("\r\nsh");
    QTest::newRow("block over tabs") << TextSelection{SelectionMode::Block, {0, 1}, {2, 2}}
                                     << QByteArray("lpha beta\r\nb\tc\r\nX");
    QTest::newRow("block drawn upwards") << TextSelection{SelectionMode::Block, {2, 2}, {0, 1}}
                                         << QByteArray("lpha beta\r\nb\tc\r\nX");
    QTest::newRow("block with a line that has no cell inside")
        << TextSelection{SelectionMode::Block, {0, 1}, {3, 5}}
        << QByteArray("lpha\r\nb\t\r\n\r\nhort");
    QTest::newRow("block of one line")
        << TextSelection{SelectionMode::Block, {3, 4}, {3, 1}} << QByteArray("hor");
}

void TextViewSelectionTest::selectedText() {
    QFETCH(TextSelection, selection);
    QFETCH(QByteArray, text);
    m_view->setSelection(selection);
    QVERIFY(m_view->hasSelection());
    QCOMPARE(m_view->selectedText(), text);
    // The caret goes to the caret end of the selection, which is the upper one when the selection
    // was drawn upwards.
    QCOMPARE(m_view->caretPosition(), m_view->selection()->caret);
}

// Setting a selection whose ends meet removes the earlier one instead of keeping an empty block,
// and still moves the caret there.
void TextViewSelectionTest::emptySelectionIsNone() {
    m_view->setSelection({SelectionMode::Stream, {0, 2}, {0, 4}});
    m_view->setSelection({SelectionMode::Block, {1, 3}, {1, 3}});
    QVERIFY(!m_view->hasSelection());
    QVERIFY(!m_view->selection());
    QVERIFY(!m_view->caretInSelection());
    QCOMPARE(m_view->caretPosition(), (TextPosition{1, 3}));
}

// Both ends of a stream count as inside, so {0, 2} and {2, 1} are in, and one character further on
// either side is out.
void TextViewSelectionTest::caretInSelection_data() {
    QTest::addColumn<TextSelection>("selection");
    QTest::addColumn<TextPosition>("caret");
    QTest::addColumn<bool>("inside");
    const TextSelection stream{SelectionMode::Stream, {0, 2}, {2, 1}};
    QTest::newRow("stream start") << stream << TextPosition{0, 2} << true;
    QTest::newRow("stream end") << stream << TextPosition{2, 1} << true;
    QTest::newRow("stream first line") << stream << TextPosition{0, 9} << true;
    QTest::newRow("stream first line end") << stream << TextPosition{0, 10} << true;
    QTest::newRow("stream middle line start") << stream << TextPosition{1, 0} << true;
    QTest::newRow("before the stream") << stream << TextPosition{0, 1} << false;
    QTest::newRow("after the stream") << stream << TextPosition{2, 2} << false;
    QTest::newRow("line below the stream") << stream << TextPosition{3, 0} << false;
    const TextSelection block{SelectionMode::Block, {0, 1}, {2, 2}};
    QTest::newRow("block top left corner") << block << TextPosition{0, 1} << true;
    QTest::newRow("block top right corner") << block << TextPosition{0, 10} << true;
    QTest::newRow("block bottom right corner") << block << TextPosition{2, 2} << true;
    QTest::newRow("inside the block on a tab") << block << TextPosition{1, 2} << true;
    QTest::newRow("inside the block after a tab") << block << TextPosition{1, 3} << true;
    QTest::newRow("block right edge of a middle line") << block << TextPosition{1, 4} << false;
    QTest::newRow("left of the block") << block << TextPosition{1, 0} << false;
    QTest::newRow("below the block") << block << TextPosition{3, 1} << false;
}

void TextViewSelectionTest::caretInSelection() {
    QFETCH(TextSelection, selection);
    QFETCH(TextPosition, caret);
    QFETCH(bool, inside);
    // The selection has to come first: setting it moves the caret to its own end and clears a
    // found mark. The mark used next is empty, starting and ending at the tested column.
    m_view->setSelection(selection);
    // A found mark moves the caret without touching the selection.
    m_view->showFoundMark({caret.line, caret.column, caret.column}, caret);
    QCOMPARE(m_view->caretPosition(), caret);
    QCOMPARE(m_view->caretInSelection(), inside);
}

// After a mark is shown the view's caret and the selection's caret differ: {3, 4} and {0, 5}. Code
// that reads one must not take it for the other.
void TextViewSelectionTest::foundMarkKeepsTheSelection() {
    const TextSelection selection{SelectionMode::Stream, {0, 0}, {0, 5}};
    m_view->setSelection(selection);
    m_view->showFoundMark({3, 1, 4}, {3, 4});
    QCOMPARE(m_view->foundMark(), (FoundMark{3, 1, 4}));
    QCOMPARE(m_view->caretPosition(), (TextPosition{3, 4}));
    QCOMPARE(m_view->selection()->anchor, selection.anchor);
    QCOMPARE(m_view->selection()->caret, selection.caret);
}

// Scrolling keeps the mark, while a key, setCaretLine() and setSelection() each clear it. It is
// shown again before each of the later steps, since the step before has removed it.
void TextViewSelectionTest::foundMarkClearedByCaretMoves() {
    m_view->showFoundMark({1, 0, 2}, {1, 2});
    m_view->setTopLine(1);
    QVERIFY(m_view->foundMark());
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    QVERIFY(!m_view->foundMark());
    m_view->showFoundMark({1, 0, 2}, {1, 2});
    m_view->setCaretLine(3);
    QVERIFY(!m_view->foundMark());
    m_view->showFoundMark({1, 0, 2}, {1, 2});
    m_view->setSelection({SelectionMode::Stream, {0, 0}, {0, 1}});
    QVERIFY(!m_view->foundMark());
}

void TextViewSelectionTest::loadClearsSelectionAndMark() {
    m_view->setSelection({SelectionMode::Stream, {0, 0}, {2, 1}});
    // The mark comes after the selection, because setSelection() would clear it and leave load()
    // nothing to remove.
    m_view->showFoundMark({1, 0, 2}, {1, 2});
    m_view->load(bufferOf("new text"));
    QVERIFY(!m_view->hasSelection());
    QVERIFY(!m_view->foundMark());
    QCOMPARE(m_view->caretPosition(), (TextPosition{0, 0}));
    QCOMPARE(m_view->topLine(), 0);
}

QTEST_MAIN(TextViewSelectionTest)
#include "tst_textviewselection.moc"
