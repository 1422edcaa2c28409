#include "support/accessibilityrecorder.h"
#include "support/windowmanagersession.h"
#include "textviewfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// Offsets: "alpha beta\r\n" 0-11, "ab\tcd\r\n" 12-18, "\r\n" 19-20, "last" 21-24.
const QByteArray kText = "alpha beta\r\n"
                         "ab\tcd\r\n"
                         "\r\n"
                         "last";

} // namespace

// What a screen reader hears of the text view. Qt sends accessibility events only while its
// accessibility bridge is active, and the bridge turns active only on an X display with an
// accessibility bus, so these run on an X server and a session bus of their own.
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
    SKIP_WITHOUT_WINDOW_MANAGER();
    // The bridge connects to the accessibility bus in the background.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    if (!QAccessible::isActive())
        QSKIP("No accessibility bus (dbus-run-session and at-spi2-core are needed)");
}

void TextViewEventsTest::init() {
    m_recorder = std::make_unique<AccessibilityRecorder>();
    m_view = shownView(kText);
    QVERIFY(m_view);
    m_recorder->clear();
}

void TextViewEventsTest::cleanup() {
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
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves.first().cursor, caret);
    const auto changes = m_recorder->events(m_view.get(), QAccessible::TextSelectionChanged);
    QCOMPARE(changes.size(), selection.isEmpty() ? 0 : 1);
    if (!selection.isEmpty()) {
        QCOMPARE(changes.first().selectionStart, selection[0]);
        QCOMPARE(changes.first().selectionEnd, selection[1]);
        QCOMPARE(changes.first().cursor, caret);
    }
}

// Qt's text update event carries the whole old and new texts: a book is announced without them.
void TextViewEventsTest::aNewTextIsAnnouncedWithoutItsCharacters() {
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
    QCOMPARE(QAccessible::queryAccessibleInterface(m_view.get())->textInterface()->characterCount(),
             3);
}

namespace {

constexpr const char* kInSession = "BRINDLOW_IN_ACCESSIBILITY_SESSION";

// Runs this test again inside a session bus of its own; returns only when that cannot be done.
void reenterInSessionBus(int argc, char** argv) {
    setenv(kInSession, "1", 1);
    std::vector<char*> command{const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
    command.insert(command.end(), argv, argv + argc);
    command.push_back(nullptr);
    execvp(command.front(), command.data());
}

} // namespace

int main(int argc, char** argv) {
    if (!getenv(kInSession))
        reenterInSessionBus(argc, argv);
    // The accessibility bus starts when it is first asked for, and Qt's bridge takes it as a
    // screen reader's.
    std::system("dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                "org.a11y.Bus.GetAddress >/dev/null 2>&1");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    const WindowManagerSession session;
    QApplication app(argc, argv);
    QAccessible::isActive();
    TextViewEventsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textviewevents.moc"
