/*
 * Drives a text view with simulated mouse input and compares its caret, selection, scroll position
 * and context menu with expected values. A test with a _data partner runs once per row, and QFETCH
 * reads the columns by name and type, so the two must agree. Positions to click are cells, a line
 * and a display column, while the view answers in text positions, which count characters. The
 * expected values rest on the four lines of the fixture: "alpha beta"; "ab", a tab and "cd"; a tab
 * and "X"; "short". Tab stops lie nine display columns apart.
 */
#include "textviewfixture.h"

#include <QMenu>
#include <QTest>
#include <QWheelEvent>

// Registers Cell with Qt's meta-type system, which the Cell columns of the data tables go through.
Q_DECLARE_METATYPE(Cell)

class TextViewMouseTest : public TabbedLinesTestCase {
    Q_OBJECT
private slots:
    void click_data();
    void click();
    void drag_data();
    void drag();
    void shiftClickExtends();
    void keysExtendADraggedBlock_data();
    void keysExtendADraggedBlock();
    void doubleClickSelectsTheWord_data();
    void doubleClickSelectsTheWord();
    void rightClickOpensTheMenu();
    void rightClickWithoutMenuDoesNothing();
    void wheelScrollsThreeLines();

private:
    // A scroll area gets its mouse input on the viewport, so the simulated events go there and not
    // to the view.
    QWidget* viewport() const { return m_view->viewport(); }
    QPoint at(Cell cell) const { return pointAt(*m_view, cell); }
};

void TextViewMouseTest::click_data() {
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<TextPosition>("caret");
    QTest::newRow("on a character") << Cell{0, 3} << TextPosition{0, 3};
    QTest::newRow("near a tab's start") << Cell{1, 4} << TextPosition{1, 2};
    QTest::newRow("near a tab's end") << Cell{1, 7} << TextPosition{1, 3};
    QTest::newRow("past the line end") << Cell{3, 30} << TextPosition{3, 5};
    QTest::newRow("in the left strip") << Cell{0, -1} << TextPosition{0, 0};
    QTest::newRow("below the last line") << Cell{8, 2} << TextPosition{3, 2};
}

void TextViewMouseTest::click() {
    QFETCH(Cell, cell);
    QFETCH(TextPosition, caret);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(cell));
    QCOMPARE(m_view->caretPosition(), caret);
    QVERIFY(!m_view->hasSelection());
}

void TextViewMouseTest::drag_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Cell>("from");
    QTest::addColumn<Cell>("to");
    QTest::addColumn<SelectionMode>("mode");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("stream") << Qt::KeyboardModifiers() << Cell{0, 2} << Cell{1, 9}
                            << SelectionMode::Stream << QByteArray("pha beta\r\nab\t");
    QTest::newRow("stream upwards") << Qt::KeyboardModifiers() << Cell{2, 10} << Cell{0, 6}
                                    << SelectionMode::Stream << QByteArray("beta\r\nab\tcd\r\n\tX");
    QTest::newRow("block over tabs")
        << Qt::KeyboardModifiers(Qt::AltModifier) << Cell{0, 1} << Cell{2, 10}
        << SelectionMode::Block << QByteArray("lpha beta\r\nb\tc\r\nX");
    // The block keeps the dragged rectangle: columns 1 to 12 on every line, not the short line's.
    QTest::newRow("block ending past a short line")
        << Qt::KeyboardModifiers(Qt::AltModifier) << Cell{0, 1} << Cell{3, 12}
        << SelectionMode::Block << QByteArray("lpha beta\r\nb\tcd\r\nX\r\nhort");
}

// The modifiers held at the press decide the mode: the moves pass none, yet the Alt rows must
// still end as blocks.
void TextViewMouseTest::drag() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Cell, from);
    QFETCH(Cell, to);
    QFETCH(SelectionMode, mode);
    QFETCH(QByteArray, text);
    QTest::mousePress(viewport(), Qt::LeftButton, modifiers, at(from));
    QTest::mouseMove(viewport(), at({from.line, from.displayColumn + 1}));
    QTest::mouseMove(viewport(), at(to));
    QTest::mouseRelease(viewport(), Qt::LeftButton, modifiers, at(to));
    QVERIFY(m_view->hasSelection());
    QCOMPARE(m_view->selection()->mode, mode);
    QCOMPARE(m_view->selectedText(), text);
    QCOMPARE(m_view->caretPosition(), m_view->selection()->caret);
    // The button is up by now, so going back to the start must not change the selection.
    QTest::mouseMove(viewport(), at(from));
    QCOMPARE(m_view->selectedText(), text);
}

void TextViewMouseTest::shiftClickExtends() {
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at({0, 2}));
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::ShiftModifier, at({1, 2}));
    QCOMPARE(m_view->selectedText(), QByteArray("pha beta\r\nab"));
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::ShiftModifier, at({0, 8}));
    QCOMPARE(m_view->selectedText(), QByteArray("pha be"));
    QCOMPARE(m_view->caretPosition(), (TextPosition{0, 8}));
}

void TextViewMouseTest::keysExtendADraggedBlock_data() {
    QTest::addColumn<Cell>("to");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<TextPosition>("caret");
    QTest::addColumn<QByteArray>("text");
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    QTest::newRow("shift+right inside the text")
        << Cell{1, 9} << keyClicks({{Qt::Key_Right, shift}}) << TextPosition{1, 4}
        << QByteArray("lpha beta\r\nb\tc");
    QTest::newRow("shift+right at a line end")
        << Cell{2, 10} << keyClicks({{Qt::Key_Right, shift}}) << TextPosition{2, 3}
        << QByteArray("lpha beta\r\nb\tcd\r\nX");
    QTest::newRow("shift+right past a short line")
        << Cell{3, 12} << keyClicks({{Qt::Key_Right, shift}}) << TextPosition{3, 13}
        << QByteArray("lpha beta\r\nb\tcd\r\nX\r\nhort");
    // Two steps take the corner from display column 12 to 10, and "d", which starts at 10, drops
    // out.
    QTest::newRow("shift+left past a short line")
        << Cell{3, 12} << keyClicks({{Qt::Key_Left, shift, 2}}) << TextPosition{3, 10}
        << QByteArray("lpha beta\r\nb\tc\r\nX\r\nhort");
    // The caret stays at column 0 and does not wrap to the line above. The corner is now left of
    // the anchor, so the block is column 0 alone, one "a" from each line.
    QTest::newRow("shift+left at the line start")
        << Cell{1, 0} << keyClicks({{Qt::Key_Left, shift}}) << TextPosition{1, 0}
        << QByteArray("a\r\na");
    QTest::newRow("shift+end") << Cell{3, 12} << keyClicks({{Qt::Key_End, shift}})
                               << TextPosition{3, 5} << QByteArray("lpha\r\nb\t\r\n\r\nhort");
}

// A block made with the mouse stays a block when Shift and the keys carry on from its caret, and
// its caret corner moves over the screen's columns as the mouse would move it.
void TextViewMouseTest::keysExtendADraggedBlock() {
    QFETCH(Cell, to);
    QFETCH(QTestEventList, keys);
    QFETCH(TextPosition, caret);
    QFETCH(QByteArray, text);
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::AltModifier, at({0, 1}));
    QTest::mouseMove(viewport(), at(to));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::AltModifier, at(to));
    QCOMPARE(m_view->selection()->mode, SelectionMode::Block);

    keys.simulate(m_view.get());
    QVERIFY(m_view->hasSelection());
    QCOMPARE(m_view->selection()->mode, SelectionMode::Block);
    QCOMPARE(m_view->selection()->anchor, (TextPosition{0, 1}));
    QCOMPARE(m_view->caretPosition(), caret);
    QCOMPARE(m_view->selection()->caret, caret);
    QCOMPARE(m_view->selectedText(), text);
}

void TextViewMouseTest::doubleClickSelectsTheWord_data() {
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("inside a word") << Cell{0, 7} << QByteArray("beta");
    QTest::newRow("at a word's start") << Cell{0, 6} << QByteArray("beta");
    QTest::newRow("after a tab") << Cell{1, 10} << QByteArray("cd");
    QTest::newRow("just after a word") << Cell{3, 5} << QByteArray("short");
}

void TextViewMouseTest::doubleClickSelectsTheWord() {
    QFETCH(Cell, cell);
    QFETCH(QByteArray, word);
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(cell));
    QCOMPARE(m_view->selectedText(), word);
}

// The click goes to the window because Qt makes the context menu event from window input; a right
// click sent straight to a widget brings none. Hence the mapping from the viewport to the view,
// which is the window here.
void TextViewMouseTest::rightClickOpensTheMenu() {
    QMenu menu;
    menu.addAction(QStringLiteral("&Copy"));
    m_view->setContextMenu(&menu);
    const QPoint point = at({1, 2});
    QTest::mouseClick(m_view->windowHandle(), Qt::RightButton, {},
                      viewport()->mapTo(m_view.get(), point));
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.pos(), viewport()->mapToGlobal(point));
    menu.close();
}

void TextViewMouseTest::rightClickWithoutMenuDoesNothing() {
    // The caret starts away from the clicked cell, so a right click that moved it would be
    // noticed.
    m_view->setCaretPosition({2, 1});
    QTest::mouseClick(m_view->windowHandle(), Qt::RightButton, {},
                      viewport()->mapTo(m_view.get(), at({0, 3})));
    QCOMPARE(m_view->caretPosition(), (TextPosition{2, 1}));
    QVERIFY(!QApplication::activePopupWidget());
}

void TextViewMouseTest::wheelScrollsThreeLines() {
    QByteArray text;
    for (int i = 0; i < 100; ++i)
        text += "line\r\n";
    m_view->load(bufferOf(text));
    const QPoint point = at({0, 1});
    // An angle of -120 is one notch of a common wheel, turned towards the user.
    QWheelEvent notch(point, viewport()->mapToGlobal(point), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &notch);
    QCOMPARE(m_view->topLine(), 3);
    // Scrolling leaves the caret behind, here on a line that is no longer in view.
    QCOMPARE(m_view->caretPosition(), (TextPosition{0, 0}));
}

QTEST_MAIN(TextViewMouseTest)
#include "tst_textviewmouse.moc"
