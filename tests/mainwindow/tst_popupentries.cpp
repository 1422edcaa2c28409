#include "app/startup.h"
#include "support/programdirectory.h"
#include "textview/textview.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using Open = void (*)(MainWindow& window);

QMenu* menuOf(const MainWindow& window, const char* name) {
    return window.findChild<QMenu*>(QLatin1String(name));
}

QToolButton* buttonOf(const MainWindow& window, const char* name) {
    return window.findChild<QToolButton*>(QLatin1String(name));
}

void clickButton(MainWindow& window, const char* name) {
    QTest::mouseClick(buttonOf(window, name), Qt::LeftButton);
}

// Enter presses the toolbar button that has the keyboard; Space presses any button.
void pressButtonByEnter(MainWindow& window, const char* name) {
    QTest::keyClick(buttonOf(window, name), Qt::Key_Return);
}

void pressButtonBySpace(MainWindow& window, const char* name) {
    QTest::keyClick(buttonOf(window, name), Qt::Key_Space);
}

// What a screen reader does to press a button: its press action.
void pressButtonAccessibly(MainWindow& window, const char* name) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(buttonOf(window, name));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The menu is shown, then its entry is chosen by its access key or clicked.
QMenu* shownMenu(MainWindow& window, const char* name) {
    QMenu* menu = menuOf(window, name);
    menu->popup(window.mapToGlobal(QPoint(40, 40)));
    return menu;
}

void chooseEntryByKey(MainWindow& window, const char* menuName, Qt::Key accessKey) {
    QTest::keyClick(shownMenu(window, menuName), accessKey);
}

void clickEntry(MainWindow& window, const char* menuName, const char* entryName) {
    QMenu* menu = shownMenu(window, menuName);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction* entry = window.findChild<QAction*>(QLatin1String(entryName));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

TextView* textViewOf(const MainWindow& window) {
    return window.findChild<TextView*>(QStringLiteral("textView"));
}

// Through the window, as the platform delivers it: the press, then the context menu event.
void rightClickText(MainWindow& window) {
    const QWidget* viewport = textViewOf(window)->viewport();
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                      viewport->mapTo(&window, QPoint(30, 5)));
}

} // namespace

Q_DECLARE_METATYPE(Open)

// Every popup menu of the main window, opened each way it can be: without the mouse it opens with
// its first entry active, which a screen reader then says; by a mouse click with none.
class PopupEntriesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void activeEntryFollowsHowThePopupWasOpened_data();
    void activeEntryFollowsHowThePopupWasOpened();
    void booksPopupOfTheStartUpTimer();
    void anEmptyPopupStaysEmpty();

private:
    QTimer* booksPopupTimer() const {
        return m_window->findChild<QTimer*>(QStringLiteral("booksPopupTimer"));
    }
    void showWindow();

    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<MainWindow> m_window;
};

// A shelf of two books, the first open with two bookmarks.
void PopupEntriesTest::init() {
    m_program = std::make_unique<ProgramDirectory>();
    m_program->writeBook(QStringLiteral("galva.zip"), "LETTERS FROM GALVADOR\r\nCHAPTER I\r\n");
    m_program->writeBook(QStringLiteral("lmoth.zip"), "THE LANTERN MOTHS\r\n");
    m_program->writeFile(QStringLiteral("files.txt"), "galva.zip\r\nlmoth.zip\r\n");
    m_program->writeFile(QStringLiteral("galva.bmk"), ";0\r\n1;Chapter\r\n0;Title\r\n");
    m_window = startReader(m_program->path());
    menuOf(*m_window, "booksMenu")->actions().first()->trigger();
}

void PopupEntriesTest::cleanup() {
    for (QWidget* popup = QApplication::activePopupWidget(); popup;
         popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    m_program.reset();
}

void PopupEntriesTest::showWindow() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    textViewOf(*m_window)->setFocus();
}

void PopupEntriesTest::activeEntryFollowsHowThePopupWasOpened_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("activeEntry");
    const QString noEntry;
    const QString firstBook = QStringLiteral("LETTERS FROM GALVADOR");
    const QString firstBookmark = QStringLiteral("Chapter");
    const QString contents = QStringLiteral("&Contents");

    QTest::newRow("books popup by a click")
        << Open([](MainWindow& w) { clickButton(w, "booksButton"); }) << "booksPopup" << noEntry;
    QTest::newRow("books popup by Enter")
        << Open([](MainWindow& w) { pressButtonByEnter(w, "booksButton"); }) << "booksPopup"
        << firstBook;
    QTest::newRow("books popup by Space")
        << Open([](MainWindow& w) { pressButtonBySpace(w, "booksButton"); }) << "booksPopup"
        << firstBook;
    QTest::newRow("books popup by the press action")
        << Open([](MainWindow& w) { pressButtonAccessibly(w, "booksButton"); }) << "booksPopup"
        << firstBook;

    QTest::newRow("text menu by the Menu key")
        << Open([](MainWindow& w) { QTest::keyClick(textViewOf(w), Qt::Key_Menu); })
        << "textContextMenu"
        << "&Copy";
    QTest::newRow("text menu by Shift+F10") << Open([](MainWindow& w) {
        QTest::keyClick(textViewOf(w), Qt::Key_F10, Qt::ShiftModifier);
    }) << "textContextMenu"
                                            << "&Copy";
    QTest::newRow("text menu by a right-click")
        << Open(rightClickText) << "textContextMenu" << noEntry;

    QTest::newRow("delete list by a click on its button")
        << Open([](MainWindow& w) { clickButton(w, "deleteBookmarkButton"); })
        << "deleteBookmarkMenu" << noEntry;
    QTest::newRow("delete list by Enter on its button")
        << Open([](MainWindow& w) { pressButtonByEnter(w, "deleteBookmarkButton"); })
        << "deleteBookmarkMenu" << firstBookmark;
    QTest::newRow("delete list by the press action of its button")
        << Open([](MainWindow& w) { pressButtonAccessibly(w, "deleteBookmarkButton"); })
        << "deleteBookmarkMenu" << firstBookmark;
    QTest::newRow("delete list by the access key in BOOKMARKS")
        << Open([](MainWindow& w) { chooseEntryByKey(w, "bookmarksMenu", Qt::Key_D); })
        << "deleteBookmarkMenu" << firstBookmark;
    QTest::newRow("delete list by a click in BOOKMARKS")
        << Open([](MainWindow& w) { clickEntry(w, "bookmarksMenu", "deleteBookmarkEntry"); })
        << "deleteBookmarkMenu" << noEntry;
    QTest::newRow("delete list by the access key in the text menu")
        << Open([](MainWindow& w) { chooseEntryByKey(w, "textContextMenu", Qt::Key_D); })
        << "deleteBookmarkMenu" << firstBookmark;
    QTest::newRow("delete list by a click in the text menu")
        << Open([](MainWindow& w) { clickEntry(w, "textContextMenu", "deleteBookmarkPopupEntry"); })
        << "deleteBookmarkMenu" << noEntry;

    QTest::newRow("colours menu by a click on its button")
        << Open([](MainWindow& w) { clickButton(w, "colorsButton"); }) << "colorsMenu" << noEntry;
    QTest::newRow("colours menu by Space on its button")
        << Open([](MainWindow& w) { pressButtonBySpace(w, "colorsButton"); }) << "colorsMenu"
        << contents;
    QTest::newRow("colours menu by the access key in OPTIONS")
        << Open([](MainWindow& w) { chooseEntryByKey(w, "optionsMenu", Qt::Key_C); })
        << "colorsMenu" << contents;
    QTest::newRow("colours menu by a click in OPTIONS")
        << Open([](MainWindow& w) { clickEntry(w, "optionsMenu", "colorsEntry"); }) << "colorsMenu"
        << noEntry;
}

void PopupEntriesTest::activeEntryFollowsHowThePopupWasOpened() {
    QFETCH(Open, open);
    QFETCH(QString, popup);
    QFETCH(QString, activeEntry);
    showWindow();
    booksPopupTimer()->stop();
    open(*m_window);
    QMenu* menu = menuOf(*m_window, popup.toLatin1().constData());
    QTRY_VERIFY(menu->isVisible());
    const QAction* active = menu->activeAction();
    QCOMPARE(active ? active->text() : QString(), activeEntry);
}

// The popup that opens by itself two seconds after the window is first active.
void PopupEntriesTest::booksPopupOfTheStartUpTimer() {
    showWindow();
    QMenu* popup = menuOf(*m_window, "booksPopup");
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 5000);
    QVERIFY(popup->activeAction());
    QCOMPARE(popup->activeAction()->text(), QStringLiteral("LETTERS FROM GALVADOR"));
}

// A popup without entries opens as it is: the delete list of a book without bookmarks.
void PopupEntriesTest::anEmptyPopupStaysEmpty() {
    menuOf(*m_window, "booksMenu")->actions().last()->trigger();
    showWindow();
    booksPopupTimer()->stop();
    pressButtonByEnter(*m_window, "deleteBookmarkButton");
    QMenu* list = menuOf(*m_window, "deleteBookmarkMenu");
    QTRY_VERIFY(list->isVisible());
    QVERIFY(list->actions().isEmpty());
    QCOMPARE(list->activeAction(), nullptr);
}

QTEST_MAIN(PopupEntriesTest)
#include "tst_popupentries.moc"
