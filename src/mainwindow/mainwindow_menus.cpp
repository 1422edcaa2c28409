// The menu bar and the popup menus, each entry connected to its command.
#include "bookmarks/bookmarkcommands.h"
#include "find/findcommands.h"
#include "help/helpcommands.h"
#include "mainwindow.h"
#include "prefs/appearancecommands.h"
#include "print/printcommands.h"
#include "ui/errorreport.h"
#include "ui/menustyle.h"
#include "ui/mouseclickaware.h"

#include <QMenuBar>

namespace {

const QString kPictures = QStringLiteral(":/toolbar/");

QIcon picture(const char* name) {
    return QIcon(kPictures + QLatin1String(name) + QStringLiteral(".svg"));
}

void addSeparator(QMenu* menu, const QString& name) {
    menu->addSeparator()->setObjectName(name);
}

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

QAction* MainWindow::addEntry(QMenu* menu, const QString& name, const QString& caption,
                              const Command& command) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    connect(entry, &QAction::triggered, this, [command] { runHandler(command); });
    return entry;
}

// An entry with a check mark that only its command sets: the mark a click flips by itself is put
// back before the command runs.
QAction* MainWindow::addCheckMarkEntry(QMenu* menu, const QString& name, const QString& caption,
                                       const Command& command) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setCheckable(true);
    entry->setChecked(true);
    connect(entry, &QAction::triggered, this, [entry, command](bool checked) {
        entry->setChecked(!checked);
        runHandler(command);
    });
    return entry;
}

void MainWindow::createPopupMenus() {
    m_textContextMenu = createPopup(this, QStringLiteral("textContextMenu"));
    addEntry(m_textContextMenu, QStringLiteral("copyPopupEntry"), QStringLiteral("&Copy"), [this] {
        m_find->copySelection();
    })->setIcon(picture("copy"));
    addSeparator(m_textContextMenu, QStringLiteral("copySeparator"));
    addEntry(m_textContextMenu, QStringLiteral("addBookmarkPopupEntry"),
             QStringLiteral("&Add  bookmark"), [this] { m_bookmarks->addBookmark(); });
    addEntry(m_textContextMenu, QStringLiteral("deleteBookmarkPopupEntry"),
             QStringLiteral("&Delete  bookmark"), [this] {
                 m_bookmarks->chooseBookmarkToDelete(DeleteOrigin::TextContext,
                                                     popupRequestFrom(m_textContextMenu));
             });
    addSeparator(m_textContextMenu, QStringLiteral("bookmarksSeparator"));

    m_booksPopup = createPopup(this, QStringLiteral("booksPopup"));
    m_deleteBookmarkMenu = createPopup(this, QStringLiteral("deleteBookmarkMenu"));
    m_colorsMenu = createPopup(this, QStringLiteral("colorsMenu"));
    addEntry(m_colorsMenu, QStringLiteral("contentsColorEntry"), QStringLiteral("&Contents"),
             [this] { m_appearance->chooseContentsColor(); });
    addEntry(m_colorsMenu, QStringLiteral("textColorEntry"), QStringLiteral("&Text"),
             [this] { m_appearance->chooseTextColor(); });
    m_booksButtonMenu = createPopup(this, QStringLiteral("booksButtonMenu"));
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setNativeMenuBar(false);
    applyMenuColors(bar);

    m_fileMenu = addMenu(bar, QStringLiteral("fileMenu"), QStringLiteral("&FILE"));
    addEntry(m_fileMenu, QStringLiteral("printEntry"), QStringLiteral("&Print.."),
             [this] { m_print->print(); });
    addSeparator(m_fileMenu, QStringLiteral("exitSeparator"));
    addEntry(m_fileMenu, QStringLiteral("exitEntry"), QStringLiteral("E&xit"), [this] {
        close();
    })->setIcon(picture("exit"));

    m_searchMenu = addMenu(bar, QStringLiteral("searchMenu"), QStringLiteral("&SEARCH"));
    QAction* find = addEntry(m_searchMenu, QStringLiteral("findEntry"), QStringLiteral("&Find..."),
                             [this] { m_find->find(); });
    find->setIcon(picture("search"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addEntry(m_searchMenu, QStringLiteral("searchAgainEntry"), QStringLiteral("&Search again"),
             [this] { m_find->searchAgain(); })
        ->setShortcut(QKeySequence(Qt::Key_F3));

    m_booksMenu = addMenu(bar, QStringLiteral("booksMenu"), QStringLiteral("&BOOKS"));

    m_bookmarksMenu = addMenu(bar, QStringLiteral("bookmarksMenu"), QStringLiteral("BOOK&MARKS"));
    addEntry(m_bookmarksMenu, QStringLiteral("addBookmarkEntry"), QStringLiteral("&Add  bookmark"),
             [this] { m_bookmarks->addBookmark(); });
    addEntry(m_bookmarksMenu, QStringLiteral("deleteBookmarkEntry"),
             QStringLiteral("&Delete  bookmark"), [this] {
                 m_bookmarks->chooseBookmarkToDelete(DeleteOrigin::Toolbar,
                                                     popupRequestFrom(m_bookmarksMenu));
             });
    addSeparator(m_bookmarksMenu, QStringLiteral("bookmarkListSeparator"));

    m_copyMenu = addMenu(bar, QStringLiteral("copyMenu"), QStringLiteral("&COPY"));
    addEntry(m_copyMenu, QStringLiteral("copyEntry"), QStringLiteral("&Copy"), [this] {
        m_find->copySelection();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    m_optionsMenu = addMenu(bar, QStringLiteral("optionsMenu"), QStringLiteral("&OPTIONS"));
    addEntry(m_optionsMenu, QStringLiteral("fontEntry"), QStringLiteral("&Font"), [this] {
        m_appearance->chooseFont();
    })->setIcon(picture("font"));
    m_defaultFontAction = addCheckMarkEntry(m_optionsMenu, QStringLiteral("defaultFontAction"),
                                            QStringLiteral("D&efault font"),
                                            [this] { m_appearance->useDefaultFont(); });
    addEntry(m_optionsMenu, QStringLiteral("colorsEntry"), QStringLiteral("&Colors"), [this] {
        m_appearance->showColorsMenu(popupRequestFrom(m_optionsMenu));
    })->setIcon(picture("colors"));
    m_defaultColorsAction = addCheckMarkEntry(m_optionsMenu, QStringLiteral("defaultColorsAction"),
                                              QStringLiteral("Def&ault colors"),
                                              [this] { m_appearance->useDefaultColors(); });
    m_showToolbarAction = addCheckMarkEntry(m_optionsMenu, QStringLiteral("showToolbarAction"),
                                            QStringLiteral("&Show toolbar"),
                                            [this] { m_appearance->toggleToolbar(); });
    m_hideCaretAction =
        addCheckMarkEntry(m_optionsMenu, QStringLiteral("hideCaretAction"),
                          QStringLiteral("&Hide caret"), [this] { m_appearance->toggleCaret(); });

    m_helpMenu = addMenu(bar, QStringLiteral("helpMenu"), QStringLiteral("&HELP"));
    addEntry(m_helpMenu, QStringLiteral("helpEntry"), QStringLiteral("&Help"), [this] {
        m_help->showHelp();
    })->setIcon(picture("help"));
    addEntry(m_helpMenu, QStringLiteral("aboutEntry"), QStringLiteral("&About"),
             [this] { m_help->showAbout(); });
    addEntry(m_helpMenu, QStringLiteral("moreReadersEntry"), QStringLiteral("&More E-Readers"),
             [this] { m_help->openMoreReadersPage(); });
}
