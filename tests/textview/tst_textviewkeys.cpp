/*
 * Checks how the keys move the caret of a text view, which modifiers it accepts with them, and
 * that typing leaves the text as it was. Each test shows its own view, places the caret and sends
 * keys, so no row depends on the one before it. The data rows hold the start, the keys and the
 * expected end as zero-based lines and columns. A caret column may lie beyond the end of its line,
 * because moving up and down keeps the column.
 */
#include "textviewfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <utility>

namespace {

// Line 2 is empty; line 3 starts with blanks and a tab.
const QByteArray kText = "The quick brown fox.\r\n"
                         "jumps\r\n"
                         "\r\n"
                         "  \tover the lazy dog\r\n"
                         "end";

} // namespace

class TextViewKeysTest : public QObject {
    Q_OBJECT
private slots:
    void caretMoves_data();
    void caretMoves();
    void modifiers_data();
    void modifiers();
    void pageKeysMoveTheTopLine();
    void keysDoNotEditTheText();
};

void TextViewKeysTest::caretMoves_data() {
    QTest::addColumn<TextPosition>("start");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<TextPosition>("end");
    QTest::newRow("right") << TextPosition{0, 0} << keyClicks({{Qt::Key_Right, {}, 3}})
                           << TextPosition{0, 3};
    QTest::newRow("right at a line end goes to the next line")
        << TextPosition{1, 5} << keyClicks({{Qt::Key_Right}}) << TextPosition{2, 0};
    QTest::newRow("left at a line start goes to the previous end")
        << TextPosition{1, 0} << keyClicks({{Qt::Key_Left}}) << TextPosition{0, 20};
    QTest::newRow("left at the text start stays")
        << TextPosition{0, 0} << keyClicks({{Qt::Key_Left}}) << TextPosition{0, 0};
    QTest::newRow("down keeps the column past a short line")
        << TextPosition{0, 10} << keyClicks({{Qt::Key_Down, {}, 2}}) << TextPosition{2, 10};
    QTest::newRow("down again finds the column")
        << TextPosition{0, 10} << keyClicks({{Qt::Key_Down, {}, 3}}) << TextPosition{3, 10};
    // Down leads to {1, 10} on a line of 5 characters. Left counts from the line's end, 5, and
    // arrives at 4.
    QTest::newRow("left from past the end starts at the end")
        << TextPosition{0, 10} << keyClicks({{Qt::Key_Down}, {Qt::Key_Left}}) << TextPosition{1, 4};
    QTest::newRow("up at the first line stays")
        << TextPosition{0, 4} << keyClicks({{Qt::Key_Up}}) << TextPosition{0, 4};
    QTest::newRow("home") << TextPosition{3, 8} << keyClicks({{Qt::Key_Home}})
                          << TextPosition{3, 0};
    QTest::newRow("end") << TextPosition{3, 0} << keyClicks({{Qt::Key_End}}) << TextPosition{3, 20};
    QTest::newRow("ctrl+home") << TextPosition{3, 8}
                               << keyClicks({{Qt::Key_Home, Qt::ControlModifier}})
                               << TextPosition{0, 0};
    QTest::newRow("ctrl+end") << TextPosition{1, 2}
                              << keyClicks({{Qt::Key_End, Qt::ControlModifier}})
                              << TextPosition{4, 3};
    // The first press goes from 0 to 4, the start of "quick", the second to 10, the start of
    // "brown".
    QTest::newRow("ctrl+right to the next word")
        << TextPosition{0, 0} << keyClicks({{Qt::Key_Right, Qt::ControlModifier, 2}})
        << TextPosition{0, 10};
    // The full stop at 19 is no stop of its own. With no further word on the line the caret goes
    // to the line's end, 20.
    QTest::newRow("ctrl+right keeps punctuation in the word")
        << TextPosition{0, 16} << keyClicks({{Qt::Key_Right, Qt::ControlModifier}})
        << TextPosition{0, 20};
    QTest::newRow("ctrl+right from a line end skips blanks of the next line")
        << TextPosition{2, 0} << keyClicks({{Qt::Key_Right, Qt::ControlModifier}})
        << TextPosition{3, 3};
    QTest::newRow("ctrl+left to the word start")
        << TextPosition{0, 12} << keyClicks({{Qt::Key_Left, Qt::ControlModifier}})
        << TextPosition{0, 10};
    // The first press goes from 8 to the start of "over" at 3, the second over the blanks and the
    // tab to 0.
    QTest::newRow("ctrl+left over leading blanks to the line start")
        << TextPosition{3, 8} << keyClicks({{Qt::Key_Left, Qt::ControlModifier, 2}})
        << TextPosition{3, 0};
    QTest::newRow("ctrl+left from a line start to the last word above")
        << TextPosition{2, 0} << keyClicks({{Qt::Key_Left, Qt::ControlModifier}})
        << TextPosition{1, 0};
}

void TextViewKeysTest::caretMoves() {
    QFETCH(TextPosition, start);
    QFETCH(QTestEventList, events);
    QFETCH(TextPosition, end);
    const std::unique_ptr<TextView> view = shownView(kText);
    QVERIFY(view);
    view->setCaretPosition(start);
    events.simulate(view.get());
    QCOMPARE(view->caretPosition(), end);
    // Keys without Shift may not leave a selection behind, whatever way the caret has gone.
    QVERIFY(!view->hasSelection());
}

void TextViewKeysTest::modifiers_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<TextPosition>("end");
    QTest::addColumn<bool>("selects");
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("right") << Qt::Key_Right << Qt::KeyboardModifiers() << true << TextPosition{1, 3}
                           << false;
    QTest::newRow("keypad right") << Qt::Key_Right << keypad << true << TextPosition{1, 3} << false;
    QTest::newRow("keypad down") << Qt::Key_Down << keypad << true << TextPosition{2, 2} << false;
    QTest::newRow("keypad home") << Qt::Key_Home << keypad << true << TextPosition{1, 0} << false;
    // The brackets are needed, because << binds tighter than |.
    QTest::newRow("keypad ctrl+end")
        << Qt::Key_End << (keypad | Qt::ControlModifier) << true << TextPosition{4, 3} << false;
    QTest::newRow("keypad shift+left")
        << Qt::Key_Left << (keypad | Qt::ShiftModifier) << true << TextPosition{1, 1} << true;
    // The text has only five lines, so the page ends at the last one, with column 2 kept and the
    // lines between selected.
    QTest::newRow("keypad shift+page down")
        << Qt::Key_PageDown << (keypad | Qt::ShiftModifier) << true << TextPosition{4, 2} << true;

    // Sets that hold Alt or Meta, also together with a modifier that would be taken alone, such as
    // Shift or Ctrl.
    const std::pair<const char*, Qt::KeyboardModifiers> ignoredModifiers[] = {
        {"alt", Qt::AltModifier},
        {"meta", Qt::MetaModifier},
        {"alt+shift", Qt::AltModifier | Qt::ShiftModifier},
        {"meta+shift", Qt::MetaModifier | Qt::ShiftModifier},
        {"ctrl+alt", Qt::ControlModifier | Qt::AltModifier},
        {"ctrl+meta", Qt::ControlModifier | Qt::MetaModifier},
        {"keypad alt", keypad | Qt::AltModifier},
    };
    const std::pair<const char*, Qt::Key> movingKeys[] = {
        {"left", Qt::Key_Left}, {"right", Qt::Key_Right},    {"up", Qt::Key_Up},
        {"down", Qt::Key_Down}, {"page up", Qt::Key_PageUp}, {"page down", Qt::Key_PageDown},
        {"home", Qt::Key_Home}, {"end", Qt::Key_End},
    };
    // Seven sets of modifiers with eight keys give 56 rows. Each expects the key to be refused and
    // the caret to stay at {1, 2}, where modifiers() puts it.
    for (const auto& [modifierName, modifiers] : ignoredModifiers)
        for (const auto& [keyName, key] : movingKeys)
            QTest::addRow("%s+%s", modifierName, keyName)
                << key << modifiers << false << TextPosition{1, 2} << false;
}

// A moving key is taken with Shift, Ctrl and the keypad's mark only; with Alt or Meta it is left
// to the window, which may hold a shortcut for it.
void TextViewKeysTest::modifiers() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, taken);
    QFETCH(TextPosition, end);
    QFETCH(bool, selects);
    const std::unique_ptr<TextView> view = shownView(kText);
    QVERIFY(view);
    view->setCaretPosition({1, 2});
    // Built and sent by hand rather than with keyClick(), so that its accepted flag can be read
    // afterwards. An event starts out accepted, so a key counts as refused only if it was ignored
    // on the way.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(view.get(), &press);
    QCOMPARE(press.isAccepted(), taken);
    QCOMPARE(view->caretPosition(), end);
    QCOMPARE(view->hasSelection(), selects);
}

void TextViewKeysTest::pageKeysMoveTheTopLine() {
    QByteArray text;
    for (int i = 0; i < 200; ++i)
        text += "line\r\n";
    // The text is much longer than a page, so the end of the text does not cut the page short.
    const std::unique_ptr<TextView> view = shownView(text, 31);
    QVERIFY(view);
    view->setCaretPosition({5, 2});
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    // A page is 30 lines here. The top line and the caret move by the same amount, 0 to 30 and 5
    // to 35, so the caret keeps its place in the view.
    QCOMPARE(view->topLine(), 30);
    QCOMPARE(view->caretPosition(), (TextPosition{35, 2}));
    QTest::keyClick(view.get(), Qt::Key_PageUp);
    // Page up is the exact way back, for the top line as well as for the caret.
    QCOMPARE(view->topLine(), 0);
    QCOMPARE(view->caretPosition(), (TextPosition{5, 2}));
}

void TextViewKeysTest::keysDoNotEditTheText() {
    const std::unique_ptr<TextView> view = shownView(kText);
    QVERIFY(view);
    // In the middle of "jumps", so that Delete and Backspace would both have a letter to remove.
    view->setCaretPosition({1, 2});
    QTest::keyClicks(view.get(), "xy");
    QTest::keyClick(view.get(), Qt::Key_Delete);
    QTest::keyClick(view.get(), Qt::Key_Backspace);
    QTest::keyClick(view.get(), Qt::Key_Return);
    QCOMPARE(view->lineCount(), 5);
    QCOMPARE(view->lineText(1), QString("jumps"));
    QCOMPARE(view->caretPosition(), (TextPosition{1, 2}));
}

QTEST_MAIN(TextViewKeysTest)
#include "tst_textviewkeys.moc"
