#include "mainwindow.h"

#include "bookmarks/bookmarkcommands.h"
#include "find/findcommands.h"
#include "help/helpcommands.h"
#include "library/bookcommands.h"
#include "library/chaptercommands.h"
#include "popuppoint.h"
#include "prefs/appearancecommands.h"
#include "print/printcommands.h"
#include "textview/textview.h"
#include "toolbarpanel.h"
#include "ui/centredonscreen.h"
#include "ui/errorreport.h"
#include "ui/panesplitter.h"
#include "ui/popupopening.h"
#include "ui/windowtitle.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace {

// The restored window's outer size, its frame included.
constexpr QSize kRestoredFrameSize(696, 517);

} // namespace

MainWindow::MainWindow(const QString& programDirectory, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("mainWindow"));
    m_state.paths = ReaderPaths::find(programDirectory);
    createPopupMenus();
    createMenus();
    createLayout();
    createCommands();
    showBookTitle(*this, QString());

    resize(kRestoredFrameSize);
    setWindowState(Qt::WindowMaximized);
}

MainWindow::~MainWindow() = default;

// Each subsystem's commands, on the controls they work on.
void MainWindow::createCommands() {
    m_chapters = new ChapterCommands(m_state, m_chapterTree, m_textView, this);
    m_bookmarks = new BookmarkCommands(m_state,
                                       {.textView = m_textView,
                                        .bookmarksMenu = m_bookmarksMenu,
                                        .textContextMenu = m_textContextMenu,
                                        .deleteBookmarkMenu = m_deleteBookmarkMenu,
                                        .window = this,
                                        .toolbar = m_toolbar,
                                        .deleteBookmarkButton = m_deleteBookmarkButton},
                                       this);
    m_books = new BookCommands(m_state, this, m_splitter, m_textView, m_chapters, m_bookmarks);
    m_help = new HelpCommands(m_state, this, this);
    m_print = new PrintCommands(m_textView, this);
    m_find = new FindCommands(m_state, m_textView, this, this);
    connect(m_find, &FindCommands::searchFinished, this, [this] {
        if (std::exchange(m_closeAfterSearch, false))
            close();
    });
    m_appearance = new AppearanceCommands(m_state, {.textView = m_textView,
                                                    .chapterTree = m_chapterTree,
                                                    .splitter = m_splitter,
                                                    .toolbar = m_toolbar,
                                                    .colorsButton = m_colorsButton,
                                                    .colorsMenu = m_colorsMenu,
                                                    .defaultFontAction = m_defaultFontAction,
                                                    .defaultColorsAction = m_defaultColorsAction,
                                                    .showToolbarAction = m_showToolbarAction,
                                                    .hideCaretAction = m_hideCaretAction,
                                                    .window = this});
}

void MainWindow::start() {
    runHandler([this] {
        m_appearance->applyStoredPreferences();
        m_books->buildBookEntries({m_booksMenu, m_booksPopup});
    });
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_firstActivation) {
        m_firstActivation = false;
        m_booksPopupTimer->start();
    }
    if (event->type() == QEvent::WindowStateChange)
        placeRestoredWindow();
}

// The reading position is saved on the way out; when it cannot be, the window stays open. A close
// asked for during a search waits until the search has ended.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_find->isSearching()) {
        m_closeAfterSearch = true;
        event->ignore();
    } else if (runHandler([this] { m_bookmarks->savePosition(); })) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    placeRestoredWindow();
}

// The first time the window shows restored, it takes its restored size, frame included, centred
// on the screen. The frame is known only once the window manager has framed the restored window.
void MainWindow::placeRestoredWindow() {
    if (m_restoredPlaced || !isVisible() ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    m_restoredPlaced = true;
    centreOnScreen(*this, kRestoredFrameSize);
}

void MainWindow::showBooksPopup(PopupRequest request) {
    openPopup(*m_booksPopup, booksPopupPoint(frameGeometry()), request);
}
