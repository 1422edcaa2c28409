/*
 * Checks how often, and with what values, a TextView announces a moved caret and a changed
 * selection. A row pairs a preparing step and the change under test with the two lists of signal
 * values expected from that change. The helpers build steps as closures, so keys, mouse gestures
 * and direct calls run through one test function. It prepares the view, attaches the spies, makes
 * the change, then compares the recorded values and the state the view ends in.
 */
#include "textviewfixture.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// Something done to the view: preparing it, or the change whose announcements are counted.
using Step = std::function<void(TextView&)>;

Step caretAt(TextPosition position) {
    return [=](TextView& view) { view.setCaretPosition(position); };
}

Step selected(TextSelection selection) {
    return [=](TextView& view) { view.setSelection(selection); };
}

// The events are built once and owned by the closure, because the array behind presses is gone by
// the time the step runs.
Step keys(std::initializer_list<KeyPress> presses) {
    return [events = keyClicks(presses)](TextView& view) mutable { events.simulate(&view); };
}

Step click(Cell cell, Qt::KeyboardModifiers modifiers = {}) {
    return [=](TextView& view) {
        // The point is worked out when the step runs, from the view as it then is.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, pointAt(view, cell));
    };
}

Step doubleClick(Cell cell) {
    return [=](TextView& view) {
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, pointAt(view, cell));
    };
}

// Presses at the first cell, moves through the others with the button held, releases at the last.
Step drag(QList<Cell> cells, Qt::KeyboardModifiers modifiers = {}) {
    return [=](TextView& view) {
        const auto at = [&](Cell cell) { return pointAt(view, cell); };
        // cells must hold at least one entry, since first() and last() need a non-empty list.
        QTest::mousePress(view.viewport(), Qt::LeftButton, modifiers, at(cells.first()));
        // mid(1) leaves out the pressed cell but keeps the last one, so the button is released
        // where the pointer already is: three cells give one press, two moves and one release.
        for (const Cell& cell : cells.mid(1))
            QTest::mouseMove(view.viewport(), at(cell));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, modifiers, at(cells.last()));
    };
}

} // namespace

// Lets a std::function travel through the test table as a QVariant; the macro specialises a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class TextViewSignalsTest : public TabbedLinesTestCase {
    Q_OBJECT
private slots:
    void eachChangeAnnouncedOnce_data();
    void eachChangeAnnouncedOnce();
};

// An empty list in carets or selections demands silence from that signal. A caret value is the
// position after the change, a selection value tells whether a selection remains.
void TextViewSignalsTest::eachChangeAnnouncedOnce_data() {
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("change");
    QTest::addColumn<QList<TextPosition>>("carets");
    QTest::addColumn<QList<bool>>("selections");
    using Carets = QList<TextPosition>;
    using Selections = QList<bool>;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // The caret stands at the second position, so Right leads from column 5 to 6.
    const TextSelection firstWord{SelectionMode::Stream, {0, 0}, {0, 5}};
    // Ends where the text ends, so Right has nowhere to go from here.
    const TextSelection lastLine{SelectionMode::Stream, {3, 0}, {3, 5}};

    QTest::newRow("key move") << caretAt({0, 0}) << keys({{Qt::Key_Right}}) << Carets{{0, 1}}
                              << Selections{};
    QTest::newRow("left at the text start")
        << caretAt({0, 0}) << keys({{Qt::Key_Left}}) << Carets{} << Selections{};
    QTest::newRow("up on the first line")
        << caretAt({0, 3}) << keys({{Qt::Key_Up}}) << Carets{} << Selections{};
    QTest::newRow("shift+right starts a selection")
        << caretAt({0, 0}) << keys({{Qt::Key_Right, shift}}) << Carets{{0, 1}} << Selections{true};
    // The 3 is a repeat count: three presses give three announcements of each kind, though a
    // selection exists from the first press on.
    QTest::newRow("every shift+right extends it")
        << caretAt({0, 0}) << keys({{Qt::Key_Right, shift, 3}}) << Carets{{0, 1}, {0, 2}, {0, 3}}
        << Selections{true, true, true};
    // The anchor is column 4. Right selects up to 5, Left returns to 4, and a selection whose ends
    // meet counts as none, hence true and then false.
    QTest::newRow("shift+left back to the anchor ends it")
        << caretAt({0, 4}) << keys({{Qt::Key_Right, shift}, {Qt::Key_Left, shift}})
        << Carets{{0, 5}, {0, 4}} << Selections{true, false};
    QTest::newRow("shift+right at the text end")
        << caretAt({3, 5}) << keys({{Qt::Key_Right, shift}}) << Carets{} << Selections{};
    QTest::newRow("a move drops the selection")
        << selected(firstWord) << keys({{Qt::Key_Right}}) << Carets{{0, 6}} << Selections{false};
    // The two signals are independent: the caret stays at {3, 5} and is not announced, yet the
    // selection goes.
    QTest::newRow("a move that cannot go on still drops the selection")
        << selected(lastLine) << keys({{Qt::Key_Right}}) << Carets{} << Selections{false};
    QTest::newRow("ignored keys keep the selection")
        << selected(firstWord) << keys({{Qt::Key_Right, Qt::AltModifier}, {Qt::Key_A}}) << Carets{}
        << Selections{};

    QTest::newRow("click") << caretAt({0, 0}) << click({1, 1}) << Carets{{1, 1}} << Selections{};
    QTest::newRow("click on the caret")
        << caretAt({0, 3}) << click({0, 3}) << Carets{} << Selections{};
    QTest::newRow("click on the caret drops the selection")
        << selected(firstWord) << click({0, 5}) << Carets{} << Selections{false};
    QTest::newRow("shift+click") << caretAt({0, 2}) << click({1, 2}, shift) << Carets{{1, 2}}
                                 << Selections{true};
    // The press moves the caret to column 1 without selecting; the moves to 2 and 4 announce both
    // signals, and the release adds nothing.
    QTest::newRow("drag") << caretAt({0, 0}) << drag({{0, 1}, {0, 2}, {0, 4}})
                          << Carets{{0, 1}, {0, 2}, {0, 4}} << Selections{true, true};
    QTest::newRow("drag within one character")
        << caretAt({0, 0}) << drag({{0, 1}, {0, 1}}) << Carets{{0, 1}} << Selections{};
    QTest::newRow("drag back to the press")
        << caretAt({0, 0}) << drag({{0, 1}, {0, 3}, {0, 1}}) << Carets{{0, 1}, {0, 3}, {0, 1}}
        << Selections{true, false};
    QTest::newRow("block drag") << caretAt({0, 0}) << drag({{0, 1}, {2, 10}}, Qt::AltModifier)
                                << Carets{{0, 1}, {2, 2}} << Selections{true};
    // In a block the caret may stand beyond the line's five characters, so it goes from column 12
    // to 13, where a stream selection would stop at the text end.
    QTest::newRow("shift+right on a block past a short line")
        << drag({{0, 1}, {3, 12}}, Qt::AltModifier) << keys({{Qt::Key_Right, shift}})
        << Carets{{3, 13}} << Selections{true};
    // At column 0 a block does not wrap to the line above, so nothing changes.
    QTest::newRow("shift+left on a block at the line start")
        << drag({{0, 1}, {1, 0}}, Qt::AltModifier) << keys({{Qt::Key_Left, shift}}) << Carets{}
        << Selections{};
    // The caret goes straight to the word's end at 10, with no announcement for the clicked column
    // 7.
    QTest::newRow("double-click") << caretAt({0, 0}) << doubleClick({0, 7}) << Carets{{0, 10}}
                                  << Selections{true};
    QTest::newRow("double-click on the selected word")
        << selected({SelectionMode::Stream, {0, 6}, {0, 10}}) << doubleClick({0, 7}) << Carets{}
        << Selections{};

    // Keeps column 3 on the new line, while jumpToLine below goes to column 0.
    QTest::newRow("setCaretLine") << caretAt({0, 3}) << Step([](TextView& v) { v.setCaretLine(2); })
                                  << Carets{{2, 3}} << Selections{};
    QTest::newRow("setCaretLine to the caret's line")
        << caretAt({1, 3}) << Step([](TextView& v) { v.setCaretLine(1); }) << Carets{}
        << Selections{};
    QTest::newRow("setCaretLine past the end on the last line")
        << caretAt({3, 2}) << Step([](TextView& v) { v.setCaretLine(40); }) << Carets{}
        << Selections{};
    QTest::newRow("setCaretLine to the caret's line drops the selection")
        << selected(firstWord) << Step([](TextView& v) { v.setCaretLine(0); }) << Carets{}
        << Selections{false};
    QTest::newRow("jumpToLine") << caretAt({0, 3}) << Step([](TextView& v) { v.jumpToLine(2); })
                                << Carets{{2, 0}} << Selections{};
    QTest::newRow("jumpToLine to the caret")
        << caretAt({2, 0}) << Step([](TextView& v) { v.jumpToLine(2); }) << Carets{}
        << Selections{};
    QTest::newRow("setCaretPosition")
        << caretAt({0, 0}) << caretAt({1, 2}) << Carets{{1, 2}} << Selections{};
    // Column 40 is cut to 10 before the comparison with the old caret, so no move is seen.
    QTest::newRow("setCaretPosition clamped to the caret")
        << caretAt({0, 10}) << caretAt({0, 40}) << Carets{} << Selections{};
    QTest::newRow("setSelection") << caretAt({0, 0})
                                  << selected({SelectionMode::Stream, {0, 1}, {2, 1}})
                                  << Carets{{2, 1}} << Selections{true};
    QTest::newRow("setSelection to the same")
        << selected(firstWord) << selected(firstWord) << Carets{} << Selections{};
    // The mode is part of the selection: equal corners in another mode are a change, though the
    // caret stays.
    QTest::newRow("setSelection of a block with the same corners")
        << selected(firstWord) << selected({SelectionMode::Block, {0, 0}, {0, 5}}) << Carets{}
        << Selections{true};
    QTest::newRow("setSelection of nothing")
        << selected(firstWord) << selected({SelectionMode::Stream, {0, 5}, {0, 5}}) << Carets{}
        << Selections{false};
    QTest::newRow("showFoundMark") << caretAt({0, 0}) << Step([](TextView& v) {
        v.showFoundMark({3, 1, 4}, {3, 4});
    }) << Carets{{3, 4}} << Selections{};
    // The caret leaves the selected word for {3, 4}, but unlike a key move this does not drop the
    // selection.
    QTest::newRow("showFoundMark keeps the selection")
        << selected(firstWord) << Step([](TextView& v) {
               v.showFoundMark({3, 1, 4}, {3, 4});
           })
        << Carets{{3, 4}} << Selections{};
    QTest::newRow("showFoundMark at the caret") << caretAt({3, 4}) << Step([](TextView& v) {
        v.showFoundMark({3, 1, 4}, {3, 4});
    }) << Carets{} << Selections{};
    QTest::newRow("load") << selected({SelectionMode::Stream, {0, 1}, {2, 1}})
                          << Step([](TextView& v) { v.load(bufferOf("new text")); })
                          << Carets{{0, 0}} << Selections{false};
    // New text alone announces nothing; what counts is that caret and selection are as before.
    QTest::newRow("load at the text start")
        << caretAt({0, 0}) << Step([](TextView& v) { v.load(bufferOf("new text")); }) << Carets{}
        << Selections{};
    QTest::newRow("clear") << caretAt({1, 1}) << Step([](TextView& v) { v.clear(); })
                           << Carets{{0, 0}} << Selections{};
    QTest::newRow("scrolling") << caretAt({0, 0}) << Step([](TextView& v) { v.setTopLine(2); })
                               << Carets{} << Selections{};
}

// Every key, mouse event or operation that moves the caret or changes the selection announces it
// once, in order, with the new caret or whether a selection is left; one that changes nothing is
// silent.
void TextViewSignalsTest::eachChangeAnnouncedOnce() {
    QFETCH(Step, prepare);
    QFETCH(Step, change);
    QFETCH(QList<TextPosition>, carets);
    QFETCH(QList<bool>, selections);
    // Runs before the spies exist, so that signals from the preparation are not counted.
    prepare(*m_view);
    QSignalSpy caretSpy(m_view.get(), &TextView::caretPositionChanged);
    QSignalSpy selectionSpy(m_view.get(), &TextView::selectionChanged);

    change(*m_view);

    QList<TextPosition> announcedCarets;
    // A spy entry is the argument list of one emission, in the order of emission.
    for (const QList<QVariant>& arguments : caretSpy)
        announcedCarets << arguments.at(0).value<TextPosition>();
    // Comparing whole lists checks number, order and values together, so a repeated announcement
    // fails too.
    QCOMPARE(announcedCarets, carets);
    QList<bool> announcedSelections;
    for (const QList<QVariant>& arguments : selectionSpy)
        announcedSelections << arguments.at(0).toBool();
    QCOMPARE(announcedSelections, selections);
    // The last announced value must match the view's state; the guard is needed because last()
    // requires a non-empty list.
    if (!carets.isEmpty())
        QCOMPARE(m_view->caretPosition(), carets.last());
    if (!selections.isEmpty())
        QCOMPARE(m_view->hasSelection(), selections.last());
}

QTEST_MAIN(TextViewSignalsTest)
#include "tst_textviewsignals.moc"
