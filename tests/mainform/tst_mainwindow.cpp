/*
 * Checks the main window as it stands after construction and FormCreate, on a program directory
 * whose book list is empty. Most tests find menus, actions and buttons by object name or public
 * member and compare them with fixed tables, without showing the window. The last tests show it
 * and follow the books popup, which opens from a toolbar button or from a timer that the first
 * activation starts, and then the exit command.
 */
#include "ui/panesplitter.h"
#include "mainform/popuppoint.h"
#include "mainform/tform1.h"
#include "programdirectory.h"
#include "support/messageboxrecorder.h"
#include "textview/textview.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

QStringList captionsOf(const QMenu* menu) {
    QStringList captions;
    // A separator is written as "-", so its place in the menu is compared along with the captions.
    for (const QAction* entry : menu->actions())
        captions.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
    return captions;
}

} // namespace

// The main window as it is built, before any book is opened.
class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void menuBar();
    void menuEntries_data();
    void menuEntries();
    void shortcuts();
    void popupMenus();
    void toolbarButtons_data();
    void toolbarButtons();
    void windowStartsMaximizedWithEmptyCaption();
    void popupPoint_data();
    void popupPoint();
    void booksButtonOpensPopupAtQuarterPoint();
    void firstActivationOpensBooksPopupOnce();
    void exitClosesWindow();

private:
    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<TForm1> m_form;
};

void TestMainWindow::init() {
    m_program = std::make_unique<ProgramDirectory>();
    // The empty list is in place before the form is built, so the books menus have nothing to
    // show.
    m_program->writeFile(QStringLiteral("files.txt"), {});
    m_form = std::make_unique<TForm1>(m_program->path());
    // The constructor does not do this step itself. The tests look at the form only after it has
    // run.
    m_form->FormCreate();
}

void TestMainWindow::cleanup() {
    // The form goes first, while the directory it was given still exists.
    m_form.reset();
    m_program.reset();
}

void TestMainWindow::menuBar() {
    QStringList captions;
    for (const QAction* menu : m_form->mainmenu->actions())
        captions.append(menu->text());
    // '&' marks the letter that opens the entry from the keyboard. It is part of the action's
    // text, so moving it fails the comparison.
    QCOMPARE(captions, (QStringList{"&FILE", "&SEARCH", "&BOOKS", "BOOK&MARKS", "&COPY", "&OPTIONS",
                                    "&HELP"}));
}

void TestMainWindow::menuEntries_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("FILE") << 0 << QStringList{"&Print..", "-", "E&xit"};
    QTest::newRow("SEARCH") << 1 << QStringList{"&Find...", "&Search again"};
    QTest::newRow("BOOKS") << 2 << QStringList{};
    QTest::newRow("BOOKMARKS") << 3 << QStringList{"&Add  bookmark", "&Delete  bookmark", "-"};
    QTest::newRow("COPY") << 4 << QStringList{"&Copy"};
    QTest::newRow("OPTIONS") << 5 << QStringList{"&Font",           "D&efault font", "&Colors",
                                                 "Def&ault colors", "&Show toolbar", "&Hide caret"};
    QTest::newRow("HELP") << 6 << QStringList{"&Help", "&About", "&More E-Readers"};
}

void TestMainWindow::menuEntries() {
    // The index is the menu's place in the menu bar, so the rows rely on the order that menuBar
    // checks.
    QFETCH(int, index);
    QFETCH(QStringList, entries);
    QCOMPARE(captionsOf(m_form->mainmenu->actions().at(index)->menu()), entries);
}

void TestMainWindow::shortcuts() {
    const auto shortcutOf = [this](const char* name) {
        // The action is used without a null check, so each name passed in must exist in the form.
        return m_form->findChild<QAction*>(QLatin1String(name))->shortcut();
    };
    QCOMPARE(shortcutOf("MenuItem6"), QKeySequence(QStringLiteral("Ctrl+F")));
    QCOMPARE(shortcutOf("MenuItem7"), QKeySequence(QStringLiteral("F3")));
    QCOMPARE(shortcutOf("MenuItem24"), QKeySequence(QStringLiteral("Ctrl+C")));
    QVERIFY(m_form->findChild<QAction*>(QStringLiteral("menucaret"))->isChecked());
    QVERIFY(!m_form->findChild<QAction*>(QStringLiteral("MenuItem4"))->icon().isNull());
}

void TestMainWindow::popupMenus() {
    QCOMPARE(captionsOf(m_form->Popupbmk),
             (QStringList{"&Copy", "-", "&Add  bookmark", "&Delete  bookmark", "-"}));
    QCOMPARE(captionsOf(m_form->popupcol), (QStringList{"&Contents", "&Text"}));
    // These menus exist from the start but hold no entries without books.
    QVERIFY(m_form->popupkirjat->isEmpty());
    QVERIFY(m_form->popupbmkd->isEmpty());
    QVERIFY(m_form->popupkirjatmain->isEmpty());
}

void TestMainWindow::toolbarButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("tooltip");
    const char* rows[][2] = {{"BtnBlankButton3", "Books"},
                             {"btbmkplus", "Add bookmark"},
                             {"btbmkminus", "Delete bookmark"},
                             {"BtnBlankButton1", "Search"},
                             {"BtnBlankButton2", "Search again"},
                             {"BtnBlankButton6", "Copy to clipboard"},
                             {"BtnPrint", "Print"},
                             {"BtnFont", "Font"},
                             {"btcolors", "Colors"},
                             {"BtnBlankButton5", "Help"}};
    // The rows stand in toolbar order: the first button is at x = 4 and each next one 33 further,
    // so the tenth is at 4 + 9 * 33 = 301. A button moved in the form must move in this table too.
    int x = 4;
    for (const auto& row : rows) {
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << x << QString::fromLatin1(row[1]);
        x += 33;
    }
}

void TestMainWindow::toolbarButtons() {
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(QString, tooltip);
    const auto* button = m_form->findChild<QToolButton*>(name);
    QVERIFY(button);
    // The buttons are as wide as the step between them, so they touch without a gap.
    QCOMPARE(button->geometry(), QRect(x, 2, 33, 33));
    QCOMPARE(button->toolTip(), tooltip);
    QVERIFY(!button->icon().isNull());
}

void TestMainWindow::windowStartsMaximizedWithEmptyCaption() {
    QVERIFY(m_form->windowState() & Qt::WindowMaximized);
    QCOMPARE(m_form->windowTitle(), QString());
    QCOMPARE(m_form->splitter->position(), 132);
    // The interval is set but the timer waits for the first activation of the window.
    QVERIFY(!m_form->timer->isActive());
    QCOMPARE(m_form->timer->interval(), 2000);
    QCOMPARE(m_form->apppath, m_program->path() + QLatin1Char('/'));
    QVERIFY(m_form->curbook.isEmpty());
    QVERIFY(!m_form->bookopen);
}

void TestMainWindow::popupPoint_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("point");
    // The point lies a quarter of the frame's size in from its corner, in whole pixels: 100 + 696
    // / 4 = 274 and 50 + 517 / 4 = 50 + 129 = 179.
    QTest::newRow("restored and moved") << QRect(100, 50, 696, 517) << QPoint(274, 179);
    QTest::newRow("at the origin") << QRect(0, 0, 1024, 768) << QPoint(256, 192);
    QTest::newRow("sizes not divisible") << QRect(0, 0, 7, 7) << QPoint(1, 1);
    // A corner off the screen is not brought back: -100 + 697 / 4 = -100 + 174 = 74, and -40 + 519
    // / 4 = -40 + 129 = 89.
    QTest::newRow("left of the screen") << QRect(-100, -40, 697, 519) << QPoint(74, 89);
}

void TestMainWindow::popupPoint() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, point);
    QCOMPARE(booksPopupPoint(frame), point);
}

void TestMainWindow::booksButtonOpensPopupAtQuarterPoint() {
    // The restored window, its outer frame moved to (100, 50).
    m_form->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // resize() takes the size without the frame, so the frame's share is subtracted to make the
    // outer size 696 x 517. The window has to be exposed first, or the frame may not be known yet.
    m_form->resize(QSize(696, 517) - (m_form->frameGeometry().size() - m_form->size()));
    m_form->move(100, 50);
    // The window system may apply size and place later, so the check is repeated until they match.
    // The popup's place depends on both.
    QTRY_COMPARE(m_form->frameGeometry(), QRect(100, 50, 696, 517));
    m_form->findChild<QToolButton*>(QStringLiteral("BtnBlankButton3"))->click();
    QTRY_VERIFY(m_form->popupkirjat->isVisible());
    QCOMPARE(m_form->popupkirjat->pos(), QPoint(274, 179));
    m_form->popupkirjat->close();
}

void TestMainWindow::firstActivationOpensBooksPopupOnce() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // The first activation clears firstactivate and starts the timer, which opens the popup when
    // it fires.
    QVERIFY(m_form->timer->isActive());
    QVERIFY(!m_form->firstactivate);
    // The wait must be longer than the timer's 2000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(m_form->popupkirjat->isVisible(), 5000);
    // The timer has stopped after firing once, so the popup does not come back by itself.
    QVERIFY(!m_form->timer->isActive());
    m_form->popupkirjat->close();

    // Switching to another window and back starts nothing.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QVERIFY(!m_form->timer->isActive());
}

void TestMainWindow::exitClosesWindow() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->findChild<QAction*>(QStringLiteral("MenuItem4"))->trigger();
    QVERIFY(!m_form->isVisible());
    // Leaving without an open book writes no file into the books folder.
    QCOMPARE(QDir(m_program->books()).entryList(QDir::Files), QStringList{"files.txt"});
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
