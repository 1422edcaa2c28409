// The actions of the commands, the menu bar and the popup menus that list them.
#include "bookmarks/bookmarkcommands.h"
#include "find/findcommands.h"
#include "help/helpcommands.h"
#include "mainwindow.h"
#include "prefs/appearancecommands.h"
#include "print/printcommands.h"
#include "ui/commanddispatch.h"
#include "ui/menustyle.h"
#include "ui/mouseclickaware.h"

#include <QMenuBar>

namespace {

// The name is the bare file name of a picture in the toolbar's resource folder: "exit" gives
// ":/toolbar/exit.svg". The toolbar buttons load from the same folder, so an entry and its button
// can share a picture.
QIcon picture(const char* name) {
    return QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(name)));
}

void addSeparator(QMenu* menu, const QString& name) {
    menu->addSeparator()->setObjectName(name);
}

// The bar is made the menu's parent because QMenuBar::addMenu does not take ownership of a menu
// passed to it. The mouse-aware type matters where an entry opens a popup: its command passes the
// menu to popupRequestFrom.
QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = new MouseClickAware<QMenu>(caption, bar);
    bar->addMenu(menu);
    menu->setObjectName(name);
    applyMenuColors(menu);
    return menu;
}

QMenu* createPopup(QWidget* owner, const QString& name) {
    auto* menu = new MouseClickAware<QMenu>(owner);
    menu->setObjectName(name);
    applyMenuColors(menu);
    menu->setToolTipsVisible(false);
    return menu;
}

} // namespace

// Whether a menu entry, a shortcut or a toolbar button triggers the action, the command runs
// through dispatchCommand. The lambda keeps its own copy of the command, since callers pass
// temporaries, but reads m_gate only when triggered.
QAction* MainWindow::createAction(const QString& name, const QString& caption,
                                  const Command& command) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this,
            [this, command] { dispatchCommand(*m_gate, command); });
    return action;
}

// An entry with a check mark that only its command sets: the mark a click flips by itself is put
// back before the command runs.
QAction* MainWindow::createCheckMarkAction(const QString& name, const QString& caption,
                                           const Command& command) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(true);
    // Qt flips the mark before it emits triggered, so checked holds the new state and its opposite
    // is the old one. With the toolbar's mark on, a click arrives as false, the mark goes back to
    // true, and toggleToolbar then reads true and turns it off. setChecked does not emit
    // triggered, so this cannot loop.
    connect(action, &QAction::triggered, this, [this, action, command](bool checked) {
        action->setChecked(!checked);
        dispatchCommand(*m_gate, command);
    });
    return action;
}

// Must run before createPopupMenus, createMenus and createToolbar, which copy these pointers: a
// button given a null action there would stay unconnected. The commands look up their members only
// when triggered, so a menu such as m_bookmarksMenu can be created later.
void MainWindow::createActions() {
    m_printAction = createAction(QStringLiteral("printEntry"), QStringLiteral("&Print.."),
                                 [this] { m_print->print(); });
    // close() sends a close event, so a handler of that event can still keep the window open.
    m_exitAction =
        createAction(QStringLiteral("exitEntry"), QStringLiteral("E&xit"), [this] { close(); });
    m_exitAction->setIcon(picture("exit"));
    m_findAction = createAction(QStringLiteral("findEntry"), QStringLiteral("&Find..."),
                                [this] { m_find->find(); });
    m_findAction->setIcon(picture("search"));
    m_findAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    m_searchAgainAction =
        createAction(QStringLiteral("searchAgainEntry"), QStringLiteral("&Search again"),
                     [this] { m_find->searchAgain(); });
    m_searchAgainAction->setShortcut(QKeySequence(Qt::Key_F3));
    m_addBookmarkAction =
        createAction(QStringLiteral("addBookmarkEntry"), QStringLiteral("&Add  bookmark"),
                     [this] { m_bookmarks->addBookmark(); });
    // Deleting has two actions because the command depends on where it was chosen: showDeleteList
    // takes the origin, and popupRequestFrom takes the menu that holds the entry. This one, in the
    // BOOKMARKS menu, passes the same origin as the toolbar button.
    m_deleteBookmarkAction =
        createAction(QStringLiteral("deleteBookmarkEntry"), QStringLiteral("&Delete  bookmark"),
                     [this] {
                         showDeleteList(DeleteOrigin::Toolbar, popupRequestFrom(m_bookmarksMenu));
                     });
    m_deleteBookmarkOverTextAction = createAction(
        QStringLiteral("deleteBookmarkPopupEntry"), QStringLiteral("&Delete  bookmark"),
        [this] {
                         showDeleteList(DeleteOrigin::TextContext,
                                        popupRequestFrom(m_textContextMenu));
                     });
    // The COPY menu's entry has the shortcut, the text's menu's entry the picture.
    m_copyAction = createAction(QStringLiteral("copyEntry"), QStringLiteral("&Copy"),
                                [this] { m_find->copySelection(); });
    // Only one of the two copy actions may carry Ctrl+C: with the same shortcut on both, Qt would
    // find it ambiguous and trigger neither.
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_copyOverTextAction = createAction(QStringLiteral("copyPopupEntry"), QStringLiteral("&Copy"),
                                        [this] { m_find->copySelection(); });
    m_copyOverTextAction->setIcon(picture("copy"));
    m_fontAction = createAction(QStringLiteral("fontEntry"), QStringLiteral("&Font"),
                                [this] { m_appearance->chooseFont(); });
    m_fontAction->setIcon(picture("font"));
    // The two "default" marks show the preferences (see showPreferences).
    m_defaultFontAction =
        createAction(QStringLiteral("defaultFontAction"), QStringLiteral("D&efault font"),
                     [this] { m_appearance->useDefaultFont(); });
    // The request is read from the OPTIONS menu, where this entry sits. The toolbar's Colors
    // button does not use this action and passes itself instead.
    m_colorsAction = createAction(QStringLiteral("colorsEntry"), QStringLiteral("&Colors"),
                                  [this] { showColorsMenu(popupRequestFrom(m_optionsMenu)); });
    m_colorsAction->setIcon(picture("colors"));
    m_defaultColorsAction =
        createAction(QStringLiteral("defaultColorsAction"), QStringLiteral("Def&ault colors"),
                     [this] { m_appearance->useDefaultColors(); });
    m_showToolbarAction =
        createCheckMarkAction(QStringLiteral("showToolbarAction"), QStringLiteral("&Show toolbar"),
                              [this] { m_appearance->toggleToolbar(); });
    m_hideCaretAction =
        createCheckMarkAction(QStringLiteral("hideCaretAction"), QStringLiteral("&Hide caret"),
                              [this] { m_appearance->toggleCaret(); });
    m_helpAction = createAction(QStringLiteral("helpEntry"), QStringLiteral("&Help"),
                                [this] { m_help->showHelp(); });
    m_helpAction->setIcon(picture("help"));
    m_aboutAction = createAction(QStringLiteral("aboutEntry"), QStringLiteral("&About"),
                                 [this] { m_help->showAbout(); });
    m_moreReadersAction =
        createAction(QStringLiteral("moreReadersEntry"), QStringLiteral("&More E-Readers"),
                     [this] { m_help->openMoreReadersPage(); });
    m_contentsColorAction =
        createAction(QStringLiteral("contentsColorEntry"), QStringLiteral("&Contents"),
                     [this] { m_appearance->chooseContentsColor(); });
    m_textColorAction = createAction(QStringLiteral("textColorEntry"), QStringLiteral("&Text"),
                                     [this] { m_appearance->chooseTextColor(); });
}

// Needs the actions from createActions, and must come before createLayout, which hands
// m_textContextMenu to the text view. The books popup, the delete list and the Books button's menu
// are left empty here.
void MainWindow::createPopupMenus() {
    m_textContextMenu = createPopup(this, QStringLiteral("textContextMenu"));
    m_textContextMenu->addAction(m_copyOverTextAction);
    addSeparator(m_textContextMenu, QStringLiteral("copySeparator"));
    m_textContextMenu->addAction(m_addBookmarkAction);
    m_textContextMenu->addAction(m_deleteBookmarkOverTextAction);
    // Ends the fixed entries. While nothing follows it, it does not show, as QMenu by default
    // hides a separator at the end.
    addSeparator(m_textContextMenu, QStringLiteral("bookmarksSeparator"));

    m_booksPopup = createPopup(this, QStringLiteral("booksPopup"));
    m_deleteBookmarkMenu = createPopup(this, QStringLiteral("deleteBookmarkMenu"));
    m_colorsMenu = createPopup(this, QStringLiteral("colorsMenu"));
    m_colorsMenu->addAction(m_contentsColorAction);
    m_colorsMenu->addAction(m_textColorAction);
    m_booksButtonMenu = createPopup(this, QStringLiteral("booksButtonMenu"));
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // Keeps the bar inside the window on platforms that would otherwise move it into a system-wide
    // menu bar.
    bar->setNativeMenuBar(false);
    applyMenuColors(bar);

    m_fileMenu = addMenu(bar, QStringLiteral("fileMenu"), QStringLiteral("&FILE"));
    m_fileMenu->addAction(m_printAction);
    addSeparator(m_fileMenu, QStringLiteral("exitSeparator"));
    m_fileMenu->addAction(m_exitAction);

    m_searchMenu = addMenu(bar, QStringLiteral("searchMenu"), QStringLiteral("&SEARCH"));
    m_searchMenu->addActions({m_findAction, m_searchAgainAction});

    m_booksMenu = addMenu(bar, QStringLiteral("booksMenu"), QStringLiteral("&BOOKS"));

    // The underlined letter is M because B already belongs to BOOKS. The titles use F, S, B, M, C,
    // O and H, so each Alt key opens one menu.
    m_bookmarksMenu = addMenu(bar, QStringLiteral("bookmarksMenu"), QStringLiteral("BOOK&MARKS"));
    m_bookmarksMenu->addActions({m_addBookmarkAction, m_deleteBookmarkAction});
    addSeparator(m_bookmarksMenu, QStringLiteral("bookmarkListSeparator"));

    m_copyMenu = addMenu(bar, QStringLiteral("copyMenu"), QStringLiteral("&COPY"));
    m_copyMenu->addAction(m_copyAction);

    m_optionsMenu = addMenu(bar, QStringLiteral("optionsMenu"), QStringLiteral("&OPTIONS"));
    m_optionsMenu->addActions({m_fontAction, m_defaultFontAction, m_colorsAction,
                               m_defaultColorsAction, m_showToolbarAction, m_hideCaretAction});

    m_helpMenu = addMenu(bar, QStringLiteral("helpMenu"), QStringLiteral("&HELP"));
    m_helpMenu->addActions({m_helpAction, m_aboutAction, m_moreReadersAction});
}
