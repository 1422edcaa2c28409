/*
 * Drives a shown text view through Qt's accessibility interfaces and compares the answers with the
 * view's own caret, selection and text. Both sides meet in one numbering: an offset counts
 * characters from the start of the whole text, with CR and LF counted separately, while the view
 * works with a line and a column. A fresh view is made for each test, after the application has
 * been set up once. The last tests open the context menu by key and by mouse and check its place
 * and its active entry.
 */
#include "app/startup.h"
#include "textviewfixture.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>

namespace {

// Offsets: "alpha beta\r\n" 0-11, "ab\tcd\r\n" 12-18, "\r\n" 19-20, "last" 21-24; 25 characters.
const QByteArray kText = "alpha beta\r\n"
                         "ab\tcd\r\n"
                         "\r\n"
                         "last";

// Qt keeps the interface and deletes it with the view, so callers must not delete it or hold it
// longer than that.
QAccessibleInterface* accessibleOf(TextView& view) {
    return QAccessible::queryAccessibleInterface(&view);
}

QAccessibleTextInterface* textOf(TextView& view) {
    QAccessibleInterface* object = accessibleOf(view);
    return object ? object->textInterface() : nullptr;
}

} // namespace

// The text view as a screen reader reads it through Qt's accessibility interfaces.
class TextViewAccessibleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void isReadOnlyTextNamedByItsOwner();
    void textByRange_data();
    void textByRange();
    void textAtOffset_data();
    void textAtOffset();
    void textBeforeAndAfterOffset_data();
    void textBeforeAndAfterOffset();
    void caretOffset_data();
    void caretOffset();
    void settingTheCaretOffsetMovesTheCaret();
    void selections_data();
    void selections();
    void settingASelectionSelects();
    void aHugeLineIsGivenInPieces();
    void menuKeyOpensThePopupAtTheCaret_data();
    void menuKeyOpensThePopupAtTheCaret();
    void rightClickOpensThePopupAtTheMouse();

private:
    std::unique_ptr<TextView> m_view;
};

// The reader's start-up makes Qt show the view through its own interface.
void TextViewAccessibleTest::initTestCase() {
    // Runs once, before the first view is made and asked for its interface.
    setUpApplication();
}

void TextViewAccessibleTest::init() {
    m_view = shownView(kText);
    QVERIFY(m_view);
    // The tests use the text interface without checking for null, so a missing one has to stop
    // them here.
    QVERIFY(textOf(*m_view));
}

void TextViewAccessibleTest::cleanup() {
    m_view.reset();
}

void TextViewAccessibleTest::isReadOnlyTextNamedByItsOwner() {
    m_view->setAccessibleName(QStringLiteral("Galva"));
    QAccessibleInterface* object = accessibleOf(*m_view);
    // The role names the kind of object, and the read-only state says that it cannot be edited.
    QCOMPARE(object->role(), QAccessible::EditableText);
    QVERIFY(object->state().readOnly);
    QVERIFY(object->state().focusable);
    QCOMPARE(object->text(QAccessible::Name), QStringLiteral("Galva"));
    // The value stays empty; the content is given through the text interface instead.
    QCOMPARE(object->text(QAccessible::Value), QString());
    QCOMPARE(textOf(*m_view)->characterCount(), int(kText.size()));
}

void TextViewAccessibleTest::textByRange_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::newRow("first word") << 0 << 5 << QStringLiteral("alpha");
    // The end is exclusive: 8 to 14 takes "ta", both characters of the break and "ab".
    QTest::newRow("across a line break") << 8 << 14 << QStringLiteral("ta\r\nab");
    QTest::newRow("a tab") << 14 << 15 << QStringLiteral("\t");
    QTest::newRow("past the end") << 21 << 99 << QStringLiteral("last");
    // Ends outside the text are cut to it, here -5 to 0, but a reversed range gives nothing and is
    // not swapped.
    QTest::newRow("before the start") << -5 << 2 << QStringLiteral("al");
    QTest::newRow("reversed") << 5 << 2 << QString();
}

void TextViewAccessibleTest::textByRange() {
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QCOMPARE(textOf(*m_view)->text(start, end), text);
}

void TextViewAccessibleTest::textAtOffset_data() {
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // Puts the text in front of its range, so that a row reads as a question and its answer; the
    // order of the stream has to follow the columns above.
    const auto row = [](const char* name, QAccessible::TextBoundaryType boundary, int offset,
                        const char* text, int start, int end) {
        QTest::newRow(name) << boundary << offset << QString::fromLatin1(text) << start << end;
    };
    row("char", QAccessible::CharBoundary, 1, "l", 1, 2);
    row("char of a break", QAccessible::CharBoundary, 10, "\r", 10, 11);
    // Offset 25 lies just behind the last character. It is still valid and gives an empty range
    // there, unlike 26 below, which gives -1.
    row("char at the end", QAccessible::CharBoundary, 25, "", 25, 25);
    row("word", QAccessible::WordBoundary, 2, "alpha", 0, 5);
    row("word's last letter", QAccessible::WordBoundary, 9, "beta", 6, 10);
    row("blank between words", QAccessible::WordBoundary, 5, " ", 5, 6);
    row("tab between words", QAccessible::WordBoundary, 14, "\t", 14, 15);
    // By words a break is one unit: offset 11 is its LF, yet the range starts at the CR. By
    // characters, as at offset 10 above, CR stands alone.
    row("break after a word", QAccessible::WordBoundary, 11, "\r\n", 10, 12);
    row("line", QAccessible::LineBoundary, 3, "alpha beta\r\n", 0, 12);
    // A line includes its own break, so the LF at 18 still belongs to the line that starts at 12.
    row("line from its break", QAccessible::LineBoundary, 18, "ab\tcd\r\n", 12, 19);
    row("empty line", QAccessible::LineBoundary, 19, "\r\n", 19, 21);
    row("last line", QAccessible::LineBoundary, 22, "last", 21, 25);
    // The end of the text counts as part of the last line, so a caret standing there still has a
    // line to read.
    row("last line at the end", QAccessible::LineBoundary, 25, "last", 21, 25);
    row("past the end", QAccessible::LineBoundary, 26, "", -1, -1);
    row("negative", QAccessible::CharBoundary, -1, "", -1, -1);
}

void TextViewAccessibleTest::textAtOffset() {
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);
    // No row expects -9, so a call that leaves the outputs untouched fails.
    int start = -9;
    int end = -9;
    QTEST(textOf(*m_view)->textAtOffset(offset, boundary, &start, &end), "text");
    QTEST(start, "start");
    QTEST(end, "end");
}

void TextViewAccessibleTest::textBeforeAndAfterOffset_data() {
    QTest::addColumn<bool>("after");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    const auto row = [](const char* name, bool after, QAccessible::TextBoundaryType boundary,
                        int offset, const char* text, int start) {
        QTest::newRow(name) << after << boundary << offset << QString::fromLatin1(text) << start;
    };
    row("line before", false, QAccessible::LineBoundary, 15, "alpha beta\r\n", 0);
    row("line after", true, QAccessible::LineBoundary, 15, "\r\n", 19);
    row("no line before the first", false, QAccessible::LineBoundary, 4, "", -1);
    row("no line after the last", true, QAccessible::LineBoundary, 22, "", -1);
    // Asked from behind the last character, the line before is the last line itself, whereas
    // textAtOffset gives that same line for offset 25.
    row("line before the end", false, QAccessible::LineBoundary, 25, "last", 21);
    // Offset 7 is inside "beta", so the unit before is the blank at 5, not the part of the word in
    // front of the offset.
    row("word before", false, QAccessible::WordBoundary, 7, " ", 5);
    row("word after", true, QAccessible::WordBoundary, 2, " ", 5);
    row("char before", false, QAccessible::CharBoundary, 12, "\n", 11);
    row("char after", true, QAccessible::CharBoundary, 12, "b", 13);
}

void TextViewAccessibleTest::textBeforeAndAfterOffset() {
    QFETCH(bool, after);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);
    QFETCH(QString, text);
    int start = -9;
    int end = -9;
    QAccessibleTextInterface* accessible = textOf(*m_view);
    const QString found = after ? accessible->textAfterOffset(offset, boundary, &start, &end)
                                : accessible->textBeforeOffset(offset, boundary, &start, &end);
    QCOMPARE(found, text);
    QTEST(start, "start");
    // The end is not in the table because it follows from the text: " " found at 5 has to end at
    // 6. When nothing is found, start and end are both -1.
    QCOMPARE(end, text.isEmpty() ? -1 : start + int(text.size()));
}

void TextViewAccessibleTest::caretOffset_data() {
    QTest::addColumn<TextPosition>("caret");
    QTest::addColumn<int>("offset");
    QTest::newRow("start") << TextPosition{0, 0} << 0;
    QTest::newRow("end of a line") << TextPosition{0, 10} << 10;
    QTest::newRow("after a tab") << TextPosition{1, 3} << 15;
    QTest::newRow("empty line") << TextPosition{2, 0} << 19;
    QTest::newRow("end of the text") << TextPosition{3, 4} << 25;
}

void TextViewAccessibleTest::caretOffset() {
    QFETCH(TextPosition, caret);
    m_view->setCaretPosition(caret);
    QFETCH(int, offset);
    QCOMPARE(textOf(*m_view)->cursorPosition(), offset);
    int start = 0;
    int end = 0;
    // The offset -2 stands for the caret, so it has to give the same line as the caret's real
    // offset. Other negative values are not treated so: -1 finds nothing in the table above.
    QCOMPARE(textOf(*m_view)->textAtOffset(-2, QAccessible::LineBoundary, &start, &end),
             textOf(*m_view)->textAtOffset(textOf(*m_view)->cursorPosition(),
                                           QAccessible::LineBoundary, &start, &end));
}

void TextViewAccessibleTest::settingTheCaretOffsetMovesTheCaret() {
    textOf(*m_view)->setCursorPosition(22);
    // Offset 22 is one behind the last line's start at 21. The parentheses keep the comma in the
    // braces from splitting the macro's arguments.
    QCOMPARE(m_view->caretPosition(), (TextPosition{3, 1}));
    // Inside a line break the caret stays at the end of the line.
    textOf(*m_view)->setCursorPosition(11);
    QCOMPARE(m_view->caretPosition(), (TextPosition{0, 10}));
}

void TextViewAccessibleTest::selections_data() {
    QTest::addColumn<TextSelection>("selection");
    // The expected ranges lie flat in one list, each a start followed by its exclusive end.
    QTest::addColumn<QList<int>>("ranges");
    // A selection whose two ends are equal holds nothing and has to count as none.
    QTest::newRow("none") << TextSelection{SelectionMode::Stream, {1, 1}, {1, 1}} << QList<int>{};
    QTest::newRow("stream") << TextSelection{SelectionMode::Stream, {0, 6}, {1, 2}}
                            << QList<int>{6, 14};
    // The ends are swapped, but the range still has to run from the lower offset to the higher.
    QTest::newRow("stream made backwards")
        << TextSelection{SelectionMode::Stream, {1, 2}, {0, 6}} << QList<int>{6, 14};
    // Display columns 1 to 9 of both lines: behind the tab of the second line they hold fewer
    // characters.
    QTest::newRow("block") << TextSelection{SelectionMode::Block, {0, 1}, {1, 4}}
                           << QList<int>{1, 10, 13, 16};
}

void TextViewAccessibleTest::selections() {
    QFETCH(TextSelection, selection);
    m_view->setSelection(selection);
    QFETCH(QList<int>, ranges);
    QAccessibleTextInterface* accessible = textOf(*m_view);
    // Checked first, so the indexes into the list below stay within it.
    QCOMPARE(accessible->selectionCount(), ranges.size() / 2);
    for (int i = 0; i < accessible->selectionCount(); ++i) {
        // Both start at -1, which no row expects, so an output left unset is noticed.
        int start = -1;
        int end = -1;
        accessible->selection(i, &start, &end);
        QCOMPARE(start, ranges[2 * i]);
        QCOMPARE(end, ranges[2 * i + 1]);
    }
}

void TextViewAccessibleTest::settingASelectionSelects() {
    QAccessibleTextInterface* accessible = textOf(*m_view);
    accessible->setSelection(0, 6, 14);
    // The selected text keeps the break's two characters, just as the offsets count them.
    QCOMPARE(m_view->selectedText(), QByteArray("beta\r\nab"));
    accessible->removeSelection(0);
    QVERIFY(!m_view->hasSelection());
    // Adding is tried with nothing selected, so the text below can come from this range alone.
    accessible->addSelection(21, 25);
    QCOMPARE(m_view->selectedText(), QByteArray("last"));
}

void TextViewAccessibleTest::aHugeLineIsGivenInPieces() {
    const int limit = 1 << 20;
    // The long line starts at offset 3 and holds three times the limit, so neither a request for
    // the whole text nor one for this line fits into a single piece.
    const QByteArray huge = "a\r\n" + QByteArray(3 * limit, 'x') + "\r\nb";
    m_view->load(bufferOf(huge));
    QAccessibleTextInterface* accessible = textOf(*m_view);
    // The count stays complete; it is the text given by one call that is limited.
    QCOMPARE(accessible->characterCount(), int(huge.size()));
    QCOMPARE(int(accessible->text(0, accessible->characterCount()).size()), limit);
    int start = 0;
    int end = 0;
    // Well inside the long line and more than one limit from its start, so a piece cut from the
    // line's beginning would not contain it.
    const int inside = 2 * limit;
    const QString piece = accessible->textAtOffset(inside, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(int(piece.size()), limit);
    QCOMPARE(end - start, limit);
    // The piece has to hold the character that was asked for, wherever else it is cut.
    QVERIFY(start <= inside && inside < end);
    // The next line is the one behind the whole long line, not the next piece of it.
    QCOMPARE(accessible->textAfterOffset(inside, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("b"));
}

void TextViewAccessibleTest::menuKeyOpensThePopupAtTheCaret_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("menu") << Qt::Key_Menu << Qt::KeyboardModifiers{};
    QTest::newRow("shift+f10") << Qt::Key_F10 << Qt::KeyboardModifiers{Qt::ShiftModifier};
}

// Opened from the keyboard, the menu opens with its first entry active, which a screen reader
// then says.
void TextViewAccessibleTest::menuKeyOpensThePopupAtTheCaret() {
    QFETCH(Qt::Key, key);
    QMenu menu;
    // The separator comes first so that the test shows it being passed over: the first real entry
    // has to become active.
    menu.addSeparator();
    QAction* copy = menu.addAction(QStringLiteral("&Copy"));
    m_view->setContextMenu(&menu);
    m_view->setCaretPosition({1, 3});
    // Puts the mouse away from the caret, so a menu opened at the mouse would fail the position
    // check.
    QCursor::setPos(m_view->mapToGlobal(QPoint(5, 5)));
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QTest::keyClick(m_view.get(), key, modifiers);
    // The menu may appear only after further events have run, so the check is repeated for a
    // while.
    QTRY_VERIFY(menu.isVisible());
    const QRect caret = m_view->characterRect({1, 3});
    // A QRect's bottom is its last row inside, so one more pixel puts the menu directly below the
    // caret: a top of 20 and a height of 16 give 35, and the menu opens at 36.
    QCOMPARE(menu.pos(), m_view->viewport()->mapToGlobal(caret.bottomLeft() + QPoint(0, 1)));
    QCOMPARE(menu.activeAction(), copy);
    menu.close();
}

// The mouse points at the entry it wants: none is active.
void TextViewAccessibleTest::rightClickOpensThePopupAtTheMouse() {
    QMenu menu;
    menu.addAction(QStringLiteral("&Copy"));
    m_view->setContextMenu(&menu);
    // Display column 4 of this line lies inside its tab. The point is in viewport coordinates, so
    // it is mapped to the view for the click and to the screen for the comparison.
    const QPoint at = pointAt(*m_view, 1, 4);
    // Through the window, which turns the press into the context menu event.
    QTest::mouseClick(m_view->windowHandle(), Qt::RightButton, {},
                      m_view->viewport()->mapTo(m_view.get(), at));
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.pos(), m_view->viewport()->mapToGlobal(at));
    QCOMPARE(menu.activeAction(), nullptr);
    menu.close();
}

// Makes a full application object, which the view and the menus need as widgets.
QTEST_MAIN(TextViewAccessibleTest)
#include "tst_textviewaccessible.moc"
