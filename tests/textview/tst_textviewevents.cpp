/*
 * Listens to the accessibility events a text view raises when its caret, its selection or its
 * whole text changes. A recorder collects the events, the tests cause a change by key clicks or by
 * loading a buffer, and then they ask the recorder for what the view sent. Positions are offsets
 * into the whole text, with the two characters of a line break counted. The recorder has to be
 * emptied after the setup steps, or their events would be counted with those under test.
 */
#include "app/startup.h"
#include "support/accessibilityrecorder.h"
#include "support/accessibilitysession.h"
#include "textviewfixture.h"

#include <QAccessible>
#include <QTest>

namespace {

// Offsets: "alpha beta\r\n" 0-11, "ab\tcd\r\n" 12-18, "\r\n" 19-20, "last" 21-24.
const QByteArray kText = "alpha beta\r\n"
                         "ab\tcd\r\n"
                         "\r\n"
                         "last";

} // namespace

// What a screen reader hears of the text view, with Qt's accessibility bridge active on an X server
// and a session bus of the test's own.
class TextViewEventsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void caretMovesAndSelectionChangesAreAnnounced_data();
    void caretMovesAndSelectionChangesAreAnnounced();
    void aNewTextIsAnnouncedWithoutItsCharacters();

private:
    std::unique_ptr<AccessibilityRecorder> m_recorder;
    std::unique_ptr<TextView> m_view;
};

void TextViewEventsTest::initTestCase() {
    WAIT_FOR_ACCESSIBILITY_BUS();
    setUpApplication();
}

void TextViewEventsTest::init() {
    m_recorder = std::make_unique<AccessibilityRecorder>();
    m_view = shownView(kText);
    QVERIFY(m_view);
    // Drops whatever was recorded while the view was being created and shown, since the tests
    // count events exactly.
    m_recorder->clear();
}

void TextViewEventsTest::cleanup() {
    // The reverse order of init(): the view goes first, while the recorder still exists.
    m_view.reset();
    m_recorder.reset();
}

void TextViewEventsTest::caretMovesAndSelectionChangesAreAnnounced_data() {
    QTest::addColumn<QList<KeyPress>>("keys");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QList<int>>("selection");
    QTest::newRow("right") << QList<KeyPress>{{Qt::Key_Right}} << 1 << QList<int>{};
    QTest::newRow("down") << QList<KeyPress>{{Qt::Key_Down}} << 12 << QList<int>{};
    QTest::newRow("shift+end") << QList<KeyPress>{{Qt::Key_End, Qt::ShiftModifier}} << 10
                               << QList<int>{0, 10};
    // The caret stands behind the last character: "last" starts at 21 and has four letters, so 25.
    QTest::newRow("ctrl+end") << QList<KeyPress>{{Qt::Key_End, Qt::ControlModifier}} << 25
                              << QList<int>{};
}

void TextViewEventsTest::caretMovesAndSelectionChangesAreAnnounced() {
    QFETCH(QList<KeyPress>, keys);
    QFETCH(int, caret);
    QFETCH(QList<int>, selection);
    for (const KeyPress& key : keys)
        QTest::keyClick(m_view.get(), key.key, key.modifiers);
    const auto moves = m_recorder->events(m_view.get(), QAccessible::TextCaretMoved);
    // Every row presses one key, and that key may announce the caret once only; a repeated event
    // fails as much as a lost one.
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves.first().cursor, caret);
    const auto changes = m_recorder->events(m_view.get(), QAccessible::TextSelectionChanged);
    // An empty list in the row means that no selection change may be announced, as for a plain
    // move with nothing selected.
    QCOMPARE(changes.size(), selection.isEmpty() ? 0 : 1);
    if (!selection.isEmpty()) {
        QCOMPARE(changes.first().selectionStart, selection[0]);
        QCOMPARE(changes.first().selectionEnd, selection[1]);
        QCOMPARE(changes.first().cursor, caret);
    }
}

// Qt's text update event carries the whole old and new texts: a book is announced without them.
void TextViewEventsTest::aNewTextIsAnnouncedWithoutItsCharacters() {
    // Gives the load a selection to take away and a caret to move; without them there would be no
    // change of either to announce.
    m_view->setSelection({SelectionMode::Stream, {0, 0}, {1, 1}});
    m_recorder->clear();
    m_view->load(bufferOf("new"));
    const QList<QAccessible::Event> types = m_recorder->typesFor(m_view.get());
    QVERIFY(types.contains(QAccessible::ObjectReorder));
    QVERIFY(types.contains(QAccessible::TextCaretMoved));
    QVERIFY(types.contains(QAccessible::TextSelectionChanged));
    for (const auto carriesText :
         {QAccessible::TextUpdated, QAccessible::TextInserted, QAccessible::TextRemoved})
        QVERIFY(!types.contains(carriesText));
    // The new text is in place and can be asked for, although no event carried it.
    QCOMPARE(QAccessible::queryAccessibleInterface(m_view.get())->textInterface()->characterCount(),
             3);
}

ACCESSIBILITY_SESSION_TEST_MAIN(TextViewEventsTest)
#include "tst_textviewevents.moc"
