/*
 * Checks the main window of a reader started on an empty shelf: its menus, shortcuts, toolbar,
 * popups, keyboard focus, geometry and what it tells assistive technology. Before each test
 * function and each data row a new program directory and a new window are made, and afterwards
 * both are dropped, the window first. Most tests find widgets, actions and menus by object name,
 * act on them as a user would, and compare the visible result; the popup point functions are also
 * checked on plain numbers. Tests that need the keyboard start through one helper, which activates
 * the window, stops the timer of the books popup and puts the focus in the text.
 */
#include "session/readingsession.h"
#include "emptyshelfwindow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/popuppoint.h"
#include "support/apptitle.h"
#include "support/messageboxrecorder.h"
#include "support/programdirectory.h"
#include "textview/textview.h"
#include "ui/panesplitter.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Lists a menu's entries in order, with the ampersands of their mnemonics kept and "-" for a
// separator, so one list comparison covers wording, order, mnemonics and grouping.
QStringList captionsOf(const QMenu* menu) {
    QStringList captions;
    for (const QAction* entry : menu->actions())
        captions.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
    return captions;
}

} // namespace

// The main window as it is built, before any book is opened.
class MainWindowTest : public QObject {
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
    void windowStartsMaximizedNamedForTheReader();
    void restoredWindowIsCentredWithItsFrame();
    void clickLeavesCheckMarksToCommands_data();
    void clickLeavesCheckMarksToCommands();
    void controlsOpenTheirDialogs_data();
    void controlsOpenTheirDialogs();
    void colorsButtonOpensColorsMenu();
    void popupPoint_data();
    void popupPoint();
    void toolbarAndTextPopupPoints();
    void booksButtonOpensPopupAtQuarterPoint();
    void firstActivationOpensBooksPopupOnce();
    void exitClosesWindow();
    void chapterTreeTextStaysBlackUnderADarkPalette();
    void chapterTreeAndTextAreNamed();
    void toolbarAndSplitterToAssistiveTechnology();
    void ctrlTabBringsTheKeyboardToTheToolbar();
    void keysPressAToolbarButton_data();
    void keysPressAToolbarButton();
    void tabLeavesTheToolbarOut();

private:
    // The window shown and active, its books popup held back, the text view holding the focus.
    TextView* showWithFocusInText();
    // Direct children only, in the order in which they were added to the toolbar;
    // ctrlTabBringsTheKeyboardToTheToolbar takes this as the order of the arrow keys.
    QList<QToolButton*> buttons() const {
        return m_window->findChild<QWidget*>(QStringLiteral("toolbar"))
            ->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    }
    // Finds a menu at any depth below the window; the result is null when no menu has that object
    // name.
    QMenu* menu(const char* name) const { return m_window->findChild<QMenu*>(QLatin1String(name)); }
    // The timer between the first activation of the window and the opening of the books popup.
    QTimer* timer() const {
        return m_window->findChild<QTimer*>(QStringLiteral("booksPopupTimer"));
    }

    // Declared before the window, so that even without cleanup() the directory would outlive the
    // window built on it.
    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<MainWindow> m_window;
};

// The directory has to exist first, since the window is started on it.
void MainWindowTest::init() {
    m_program = std::make_unique<ProgramDirectory>();
    m_window = startedOnEmptyShelf(*m_program);
}

// The reverse order of init(): the window goes while its program directory still exists.
void MainWindowTest::cleanup() {
    m_window.reset();
    m_program.reset();
}

// Builds a second window, because the dark palette has to be in force while the window is
// constructed, and m_window already exists by then.
void MainWindowTest::chapterTreeTextStaysBlackUnderADarkPalette() {
    const QPalette systemPalette = QApplication::palette();
    QPalette dark = systemPalette;
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    MainWindow window(m_program->path());
    // Put back before the first comparison: a failed QCOMPARE returns at once and would leave the
    // dark palette to the tests that follow.
    QApplication::setPalette(systemPalette);
    const auto* tree = window.findChild<QWidget*>(QStringLiteral("chapterTree"));
    // A palette holds separate colours for each group, so the tree is checked both as in an active
    // window and as in an inactive one.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(tree->palette().color(group, QPalette::Base), QColor(0x4A, 0xA5, 0xFF));
        QCOMPARE(tree->palette().color(group, QPalette::Text), QColor(Qt::black));
    }
}

void MainWindowTest::menuBar() {
    QStringList captions;
    for (const QAction* menu : m_window->menuBar()->actions())
        captions.append(menu->text());
    // The positions in this list are the indexes that menuEntries_data() uses; a menu added or
    // moved here shifts the rows there.
    QCOMPARE(captions, (QStringList{"&FILE", "&SEARCH", "&BOOKS", "BOOK&MARKS", "&COPY", "&OPTIONS",
                                    "&HELP"}));
}

void MainWindowTest::menuEntries_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("FILE") << 0 << QStringList{"&Print..", "-", "E&xit"};
    QTest::newRow("SEARCH") << 1 << QStringList{"&Find...", "&Search again"};
    // An empty shelf gives the menu no entries, but the menu itself is still there.
    QTest::newRow("BOOKS") << 2 << QStringList{};
    // The separator closes the list even though no bookmark follows it yet.
    QTest::newRow("BOOKMARKS") << 3 << QStringList{"&Add  bookmark", "&Delete  bookmark", "-"};
    QTest::newRow("COPY") << 4 << QStringList{"&Copy"};
    QTest::newRow("OPTIONS") << 5 << QStringList{"&Font",           "D&efault font", "&Colors",
                                                 "Def&ault colors", "&Show toolbar", "&Hide caret"};
    QTest::newRow("HELP") << 6 << QStringList{"&Help", "&About", "&More E-Readers"};
}

// Reaches each menu by its position in the menu bar, not by object name.
void MainWindowTest::menuEntries() {
    QFETCH(int, index);
    QFETCH(QStringList, entries);
    QCOMPARE(captionsOf(m_window->menuBar()->actions().at(index)->menu()), entries);
}

void MainWindowTest::shortcuts() {
    const auto shortcutOf = [this](const char* name) {
        return m_window->findChild<QAction*>(QLatin1String(name))->shortcut();
    };
    QCOMPARE(shortcutOf("findEntry"), QKeySequence(QStringLiteral("Ctrl+F")));
    QCOMPARE(shortcutOf("searchAgainEntry"), QKeySequence(QStringLiteral("F3")));
    QCOMPARE(shortcutOf("copyEntry"), QKeySequence(QStringLiteral("Ctrl+C")));
    // Two starting states checked along with the keys: the caret is hidden from the start, and the
    // exit entry has an icon that loaded.
    QVERIFY(m_window->findChild<QAction*>(QStringLiteral("hideCaretAction"))->isChecked());
    QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("exitEntry"))->icon().isNull());
}

void MainWindowTest::popupMenus() {
    QCOMPARE(captionsOf(menu("textContextMenu")),
             (QStringList{"&Copy", "-", "&Add  bookmark", "&Delete  bookmark", "-"}));
    QCOMPARE(captionsOf(menu("colorsMenu")), (QStringList{"&Contents", "&Text"}));
    // These three have nothing to list until there are books or bookmarks, so they start without
    // even a separator.
    QVERIFY(menu("booksPopup")->isEmpty());
    QVERIFY(menu("deleteBookmarkMenu")->isEmpty());
    QVERIFY(menu("booksButtonMenu")->isEmpty());
}

void MainWindowTest::toolbarButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("tooltip");
    const char* rows[][2] = {{"booksButton", "Books"},
                             {"addBookmarkButton", "Add bookmark"},
                             {"deleteBookmarkButton", "Delete bookmark"},
                             {"findButton", "Search"},
                             {"searchAgainButton", "Search again"},
                             {"copyButton", "Copy to clipboard"},
                             {"printButton", "Print"},
                             {"fontButton", "Font"},
                             {"colorsButton", "Colors"},
                             {"helpButton", "Help"}};
    // Buttons stand edge to edge: the first at 4, each next one 33 further, which is the width
    // that toolbarButtons() expects. The second is at 37 and the tenth at 4 + 9 * 33 = 301.
    int x = 4;
    for (const auto& row : rows) {
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << x << QString::fromLatin1(row[1]);
        x += 33;
    }
}

void MainWindowTest::toolbarButtons() {
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(QString, tooltip);
    auto* button = m_window->findChild<QToolButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(x, 2, 33, 33));
    QCOMPARE(button->toolTip(), tooltip);
    QVERIFY(!button->icon().isNull());
    // A click never moves the focus to the button, so a mouse user never sees a focus frame.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    // The interface belongs to Qt's accessibility cache, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(accessible->role(), QAccessible::PushButton);
    // The buttons show an icon, so the tooltip's wording has to reach a screen reader as the name.
    QCOMPARE(accessible->text(QAccessible::Name), tooltip);
}

// Returns null when the window does not become active or the text does not take the focus. QVERIFY
// cannot be used in a function that returns a value, so each caller checks the pointer itself.
TextView* MainWindowTest::showWithFocusInText() {
    m_window->show();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    // Activation has started the timer. Left running, it would open the books popup after two
    // seconds, which takes the keyboard away and would also satisfy a test that waits for a button
    // to open that popup.
    timer()->stop();
    auto* text = m_window->findChild<TextView*>(QStringLiteral("textView"));
    text->setFocus();
    return text->hasFocus() ? text : nullptr;
}

void MainWindowTest::chapterTreeAndTextAreNamed() {
    auto* tree = m_window->findChild<QWidget*>(QStringLiteral("chapterTree"));
    auto* text = m_window->findChild<TextView*>(QStringLiteral("textView"));
    QCOMPARE(QAccessible::queryAccessibleInterface(tree)->text(QAccessible::Name),
             QStringLiteral("Chapters"));
    QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
             applicationTitle());
    // Opening a book captions the window with its title.
    m_window->setWindowTitle(QStringLiteral("Galva"));
    // Asked again after the title has changed: the name has to follow the window title, not stay
    // as it was when the window was built.
    QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
             QStringLiteral("Galva"));
}

namespace {

// The objects of the accessibility tree below an interface, as a screen reader walks it.
QObjectList accessibleTreeBelow(QAccessibleInterface* parent) {
    // Depth first, each object ahead of those below it. An interface that stands for no QObject,
    // such as a cell of an item view, adds a null pointer, which does not disturb a search for a
    // given widget.
    QObjectList objects;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        objects.append(child->object());
        objects.append(accessibleTreeBelow(child));
    }
    return objects;
}

} // namespace

// The toolbar is a tool bar; the splitter shows the contents tree, the bar between the panes,
// named for what it sets, and the text. Qt's hidden handle before the first pane is not there.
void MainWindowTest::toolbarAndSplitterToAssistiveTechnology() {
    QAccessibleInterface* toolbar = QAccessible::queryAccessibleInterface(
        m_window->findChild<QWidget*>(QStringLiteral("toolbar")));
    QCOMPARE(toolbar->role(), QAccessible::ToolBar);
    QCOMPARE(toolbar->text(QAccessible::Name), QStringLiteral("Toolbar"));

    auto* splitter = m_window->findChild<PaneSplitter*>(QStringLiteral("splitter"));
    // QSplitter makes a handle for every pane, including one before the first that it keeps
    // hidden; the bar the user drags is handle 1.
    QVERIFY(splitter->handle(0)->isHidden());
    QAccessibleInterface* panes = QAccessible::queryAccessibleInterface(splitter);
    QCOMPARE(panes->role(), QAccessible::Splitter);
    // Two panes and the bar between them; counting the hidden handle as well would give four.
    QCOMPARE(panes->childCount(), 3);
    QCOMPARE(panes->child(0)->object(),
             m_window->findChild<QWidget*>(QStringLiteral("chapterTree")));
    QAccessibleInterface* bar = panes->child(1);
    QCOMPARE(bar->object(), splitter->handle(1));
    QCOMPARE(bar->role(), QAccessible::Separator);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Contents width"));
    // Assistive technology walks both ways, so the index of a child has to agree with child().
    QCOMPARE(panes->indexOfChild(bar), 1);
    QCOMPARE(panes->child(2)->object(), m_window->findChild<QWidget*>(QStringLiteral("textView")));

    const QObjectList tree =
        accessibleTreeBelow(QAccessible::queryAccessibleInterface(m_window.get()));
    // Finding the visible bar proves that the walk gets down to the splitter; without that, the
    // absence of the hidden handle would prove nothing.
    QVERIFY(tree.contains(splitter->handle(1)));
    QVERIFY(!tree.contains(splitter->handle(0)));
}

void MainWindowTest::ctrlTabBringsTheKeyboardToTheToolbar() {
    TextView* text = showWithFocusInText();
    QVERIFY(text);
    // Disabled buttons are left out, since the keys are expected to pass over them.
    QList<QToolButton*> pressable;
    for (QToolButton* button : buttons()) {
        if (button->isEnabled())
            pressable.append(button);
    }
    // With three or more, the first, second and last are different buttons, so each step below can
    // be told from the others.
    QVERIFY(pressable.size() > 2);
    QTest::keyClick(text, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), pressable.first());
    QTest::keyClick(pressable.first(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), pressable[1]);
    QTest::keyClick(pressable[1], Qt::Key_Left);
    // Left from the first button wraps round to the last, and Right from the last comes back to
    // the first.
    QTest::keyClick(pressable.first(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), pressable.last());
    QTest::keyClick(pressable.last(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), pressable.first());
    // Escape is one way back to the text; the second round below takes the other, Tab, which
    // leaves the toolbar instead of moving to the next button.
    QTest::keyClick(pressable.first(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(text, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
}

void MainWindowTest::keysPressAToolbarButton_data() {
    QTest::addColumn<Qt::Key>("key");
    // Qt gives the main Enter key and the one on the keypad different codes, so each needs its own
    // row.
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void MainWindowTest::keysPressAToolbarButton() {
    TextView* text = showWithFocusInText();
    QVERIFY(text);
    QTest::keyClick(text, Qt::Key_Tab, Qt::ControlModifier);
    auto* books = m_window->findChild<QToolButton*>(QStringLiteral("booksButton"));
    // On an empty shelf the books button is the first enabled one, so Ctrl+Tab lands on it without
    // any arrow key.
    QCOMPARE(QApplication::focusWidget(), books);
    QFETCH(Qt::Key, key);
    QTest::keyClick(books, key);
    QTRY_VERIFY(menu("booksPopup")->isVisible());
    menu("booksPopup")->close();
}

// Tab runs between the chapter tree and the text view only, and a click on a toolbar button
// leaves the focus where it was.
void MainWindowTest::tabLeavesTheToolbarOut() {
    TextView* text = showWithFocusInText();
    QVERIFY(text);
    auto* tree = m_window->findChild<QWidget*>(QStringLiteral("chapterTree"));
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tree);
    QTest::keyClick(tree, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::mouseClick(m_window->findChild<QToolButton*>(QStringLiteral("booksButton")),
                      Qt::LeftButton);
    // The helper has stopped the timer, so this popup can come only from the click.
    QTRY_VERIFY(menu("booksPopup")->isVisible());
    menu("booksPopup")->close();
    QCOMPARE(QApplication::focusWidget(), text);
}

// Before a book is open the title, which is also the taskbar's label, names the reader, and so
// does the name a screen reader gives the window.
void MainWindowTest::windowStartsMaximizedNamedForTheReader() {
    QVERIFY(m_window->windowState() & Qt::WindowMaximized);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Brindlow E-Reader"));
    QCOMPARE(QAccessible::queryAccessibleInterface(m_window.get())->text(QAccessible::Name),
             QStringLiteral("Brindlow E-Reader"));
    QCOMPARE(m_window->findChild<PaneSplitter*>(QStringLiteral("splitter"))->position(), 132);
    // The two-second wait starts with the first activation, not with construction;
    // firstActivationOpensBooksPopupOnce() follows it from there.
    QVERIFY(!timer()->isActive());
    QCOMPARE(timer()->interval(), 2000);
    QCOMPARE(m_window->session().paths().booksDirectory, m_program->books());
    QVERIFY(m_window->session().archive().isEmpty());
    QVERIFY(!m_window->session().isBookOpened());
}

void MainWindowTest::restoredWindowIsCentredWithItsFrame() {
    m_window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect expected(QPoint(), QSize(696, 517));
    const QPoint centre = m_window->screen()->availableGeometry().center();
    // Moves a frame of 696 by 517 so that its centre falls on that of the available area. QRect
    // rounds the centre down to (347, 258), so an area of 1920 by 1080 at the origin, with centre
    // (959, 539), puts the corner at (612, 281). The comparison is retried because the window
    // system may place the frame later.
    QTRY_COMPARE(m_window->frameGeometry(), expected.translated(centre - expected.center()));
}

void MainWindowTest::clickLeavesCheckMarksToCommands_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checkedAfter");
    // With their marks set, the default font and colours are already in use: nothing to do.
    QTest::newRow("default font") << "defaultFontAction" << true;
    // Qt flips a checkable action by itself when it is clicked, so a mark that is still set
    // afterwards shows that the command decided it.
    QTest::newRow("default colors") << "defaultColorsAction" << true;
    // These two start with their marks set and their commands switch them off, so both the mark
    // and the state it stands for end as false.
    QTest::newRow("show toolbar") << "showToolbarAction" << false;
    QTest::newRow("hide caret") << "hideCaretAction" << false;
}

// A click on a check-marked entry runs its command; the mark itself is the command's to change.
void MainWindowTest::clickLeavesCheckMarksToCommands() {
    QFETCH(QString, name);
    QFETCH(bool, checkedAfter);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QMenu* options = menu("optionsMenu");
    auto* entry = m_window->findChild<QAction*>(name);
    QSignalSpy clicked(entry, &QAction::triggered);
    options->popup(m_window->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(options));
    // A real click in the open menu at the entry's own rectangle, so the whole way from mouse to
    // command is covered.
    QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(entry).center());
    // Exactly one signal: putting the mark right must not run the command a second time.
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(entry->isChecked(), checkedAfter);
    if (name == QLatin1String("showToolbarAction"))
        QCOMPARE(m_window->findChild<QWidget*>(QStringLiteral("toolbar"))->isVisible(),
                 checkedAfter);
    if (name == QLatin1String("hideCaretAction"))
        QCOMPARE(m_window->findChild<TextView*>(QStringLiteral("textView"))->isCaretHidden(),
                 checkedAfter);
}

void MainWindowTest::controlsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("dialogTitle");
    QTest::newRow("font button") << "fontButton"
                                 << "Font";
    QTest::newRow("font entry") << "fontEntry"
                                << "Font";
    QTest::newRow("about entry") << "aboutEntry"
                                 << "About Brindlow E-Reader";
}

// Each control reaches its command: the dialog the command opens is found and closed.
void MainWindowTest::controlsOpenTheirDialogs() {
    QFETCH(QString, control);
    QFETCH(QString, dialogTitle);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QString shownTitle;
    // Queued before the control is used, because the call that opens the dialog does not return
    // until the dialog is closed. The timer fires inside the dialog's own event loop, reads the
    // title and closes it, which lets the test go on.
    QTimer::singleShot(0, [&shownTitle] {
        QWidget* dialog = QApplication::activeModalWidget();
        // With no modal dialog up, the title stays empty and the comparison at the end fails.
        if (!dialog)
            return;
        shownTitle = dialog->windowTitle();
        dialog->close();
    });
    // One column names both kinds of control: a name that is not a tool button's is taken as an
    // action's.
    if (auto* button = m_window->findChild<QToolButton*>(control))
        button->click();
    else
        m_window->findChild<QAction*>(control)->trigger();
    QCOMPARE(shownTitle, dialogTitle);
}

// 268 pixels right of and 74 below the window frame's corner, from the toolbar button, the
// OPTIONS menu and with the toolbar hidden alike.
void MainWindowTest::colorsButtonOpensColorsMenu() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QMenu* colors = menu("colorsMenu");
    // A failed check returns from the lambda alone; the test is marked as failed, but the
    // remaining ways of opening the menu are still tried.
    const auto opensAtItsPoint = [&](const std::function<void()>& choose) {
        choose();
        QTRY_VERIFY(colors->isVisible());
        // Measured from the outer frame, title bar included: a frame at (100, 50) gives (368,
        // 124). The 268 equals the x of colorsButton in toolbarButtons_data(), 4 + 8 * 33.
        QCOMPARE(colors->pos(), m_window->frameGeometry().topLeft() + QPoint(268, 74));
        colors->close();
    };
    opensAtItsPoint(
        [&] { m_window->findChild<QToolButton*>(QStringLiteral("colorsButton"))->click(); });
    opensAtItsPoint(
        [&] { m_window->findChild<QAction*>(QStringLiteral("colorsEntry"))->trigger(); });
    // The entry starts checked, so triggering it hides the toolbar; the menu's point must not
    // depend on the toolbar being there.
    m_window->findChild<QAction*>(QStringLiteral("showToolbarAction"))->trigger();
    QVERIFY(m_window->findChild<QWidget*>(QStringLiteral("toolbar"))->isHidden());
    opensAtItsPoint(
        [&] { m_window->findChild<QAction*>(QStringLiteral("colorsEntry"))->trigger(); });
}

void MainWindowTest::popupPoint_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("point");
    // A quarter of the frame's size in from its corner, rounded down: 100 + 696 / 4 = 274 and 50 +
    // 517 / 4 = 50 + 129 = 179.
    QTest::newRow("restored and moved") << QRect(100, 50, 696, 517) << QPoint(274, 179);
    QTest::newRow("at the origin") << QRect(0, 0, 1024, 768) << QPoint(256, 192);
    // 7 / 4 gives 1, so the fraction is dropped and not rounded up to 2.
    QTest::newRow("sizes not divisible") << QRect(0, 0, 7, 7) << QPoint(1, 1);
    // A negative corner is added as it is: -100 + 174 = 74 and -40 + 129 = 89.
    QTest::newRow("left of the screen") << QRect(-100, -40, 697, 519) << QPoint(74, 89);
}

void MainWindowTest::popupPoint() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, point);
    QCOMPARE(booksPopupPoint(frame), point);
}

void MainWindowTest::toolbarAndTextPopupPoints() {
    // The x is 100 + 70; the y lies 60 below the origin's 50, twice the last argument.
    QCOMPARE(pointUnderToolbarButton(QPoint(100, 50), 70, 30), QPoint(170, 110));
    // Half the size from the origin, rounded down: 100 + 200 and 50 + 150.
    QCOMPARE(pointOverText(QPoint(100, 50), QSize(401, 301)), QPoint(300, 200));
}

void MainWindowTest::booksButtonOpensPopupAtQuarterPoint() {
    // The restored window, its outer frame moved to (100, 50).
    m_window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // resize() sets the size without the frame, so the frame's share is taken off first: borders
    // of 8 by 30 in all would leave 688 by 487. The frame's size is known only once the window is
    // on screen, hence the wait before this.
    m_window->resize(QSize(696, 517) - (m_window->frameGeometry().size() - m_window->size()));
    // move() places the outer frame, unlike setGeometry(), which places the area inside it.
    m_window->move(100, 50);
    QTRY_COMPARE(m_window->frameGeometry(), QRect(100, 50, 696, 517));
    m_window->findChild<QToolButton*>(QStringLiteral("booksButton"))->click();
    QTRY_VERIFY(menu("booksPopup")->isVisible());
    // The same frame and point as the row "restored and moved" of popupPoint_data(), here through
    // the real button.
    QCOMPARE(menu("booksPopup")->pos(), QPoint(274, 179));
    menu("booksPopup")->close();
}

void MainWindowTest::firstActivationOpensBooksPopupOnce() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(timer()->isActive());
    // The limit has to be longer than the timer's interval of 2000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(menu("booksPopup")->isVisible(), 5000);
    QVERIFY(!timer()->isActive());
    // An empty shelf: the popup opens as it is, with no entry to make active.
    QCOMPARE(menu("booksPopup")->activeAction(), nullptr);
    menu("booksPopup")->close();

    // Switching to another window and back starts nothing.
    QWidget other;
    // A second window takes the activation away, so that coming back is a true second activation
    // of the main window.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(!timer()->isActive());
}

void MainWindowTest::exitClosesWindow() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->findChild<QAction*>(QStringLiteral("exitEntry"))->trigger();
    // No retry is needed: the window is closed before trigger() returns.
    QVERIFY(!m_window->isVisible());
    // With no book open there is no position to save, so closing leaves no bookmark file beside
    // the shelf's own files.txt.
    QCOMPARE(QDir(m_program->books()).entryList(QDir::Files), QStringList{"files.txt"});
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is declared in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
