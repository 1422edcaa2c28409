#include "mainwindow.h"

#include "bookmarks/bookmarkcommands.h"
#include "find/findcommands.h"
#include "help/helpcommands.h"
#include "library/bookcommands.h"
#include "library/chaptercommands.h"
#include "popuppoint.h"
#include "prefs/appearancecommands.h"
#include "prefs/preferencesview.h"
#include "prefs/screen.h"
#include "print/printcommands.h"
#include "session/preferences.h"
#include "session/readingsession.h"
#include "session/taskgate.h"
#include "textview/textview.h"
#include "toolbarpanel.h"
#include "ui/centredonscreen.h"
#include "ui/commanddispatch.h"
#include "ui/inputhold.h"
#include "ui/panesplitter.h"
#include "ui/popupopening.h"
#include "ui/windowtitle.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

// The restored window's outer size, its frame included.
constexpr QSize kRestoredFrameSize(696, 517);

} // namespace

MainWindow::MainWindow(const QString& programDirectory, QWidget* parent)
    : QMainWindow(parent)
    , m_session(new ReadingSession(ReaderPaths::find(programDirectory), this))
    , m_gate(new TaskGate(this)) {
    setObjectName(QStringLiteral("mainWindow"));
    new InputHold(*m_gate, this);
    createActions();
    createPopupMenus();
    createMenus();
    createLayout();
    createCommands();
    followSession();
    showBookTitle(*this, QString());

    resize(kRestoredFrameSize);
    setWindowState(Qt::WindowMaximized);
}

// The gate goes first: a task still running is waited for while everything it reports to exists.
MainWindow::~MainWindow() {
    delete m_gate;
}

// Each subsystem's commands, on the session and the controls they work on.
void MainWindow::createCommands() {
    m_chapters = new ChapterCommands(*m_session, *m_gate, m_chapterTree, m_textView, this);
    m_bookmarks = new BookmarkCommands(*m_session, *m_gate,
                                       {.textView = m_textView,
                                        .bookmarksMenu = m_bookmarksMenu,
                                        .textContextMenu = m_textContextMenu,
                                        .deleteBookmarkMenu = m_deleteBookmarkMenu,
                                        .window = this},
                                       this);
    m_books = new BookCommands(*m_session, *m_gate, *m_bookmarks, this);
    m_help = new HelpCommands(m_session->paths(), this, this);
    m_print = new PrintCommands(m_textView, this);
    m_find = new FindCommands(*m_session, *m_gate, m_textView, this, this);
    const ReaderPaths& paths = m_session->paths();
    m_preferences = new Preferences(
        SettingsStore(paths.settingsFile, screenPixelsPerInch(), paths.missingDirectory), this);
    showPreferences(*m_preferences, {.textView = m_textView,
                                     .chapterTree = m_chapterTree,
                                     .splitter = m_splitter,
                                     .defaultFontMark = m_defaultFontAction,
                                     .defaultColorsMark = m_defaultColorsAction});
    m_appearance = new AppearanceCommands(*m_preferences, {.textView = m_textView,
                                                           .toolbar = m_toolbar,
                                                           .showToolbarAction = m_showToolbarAction,
                                                           .hideCaretAction = m_hideCaretAction,
                                                           .window = this});
}

// The views show what the session holds, in the order it changes.
void MainWindow::followSession() {
    connect(m_session, &ReadingSession::viewResetRequested, m_textView,
            [this] { m_textView->setCaretLine(0); });
    connect(m_session, &ReadingSession::paneWidthChanged, m_splitter, &PaneSplitter::setPosition);
    connect(m_session, &ReadingSession::textChanged, m_textView,
            [this] { m_textView->setText(m_session->text()); });
    connect(m_session, &ReadingSession::titleChanged, this,
            [this](const QString& title) { showBookTitle(*this, title); });
    connect(m_session, &ReadingSession::positionRestored, m_textView, &TextView::setCaretLine);
}

void MainWindow::start() {
    runHandler([this] {
        m_preferences->applyStoredPreferences();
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
// asked for while a task runs drops an opening, waits for a search, and then closes as usual.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_gate->isBusy()) {
        event->ignore();
        m_books->cancelOpening();
        m_gate->run([this] { close(); });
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

void MainWindow::showDeleteList(DeleteOrigin origin, PopupRequest request) {
    const QPoint corner = frameGeometry().topLeft();
    openPopup(*m_deleteBookmarkMenu,
              origin == DeleteOrigin::Toolbar
                  ? pointUnderToolbarButton(corner, m_deleteBookmarkButton->x(),
                                            m_toolbar->height())
                  : pointOverText(corner, m_textView->size()),
              request);
}

void MainWindow::showColorsMenu(PopupRequest request) {
    const int buttonLeft = m_colorsButton->mapTo(m_toolbar, QPoint()).x();
    openPopup(*m_colorsMenu,
              pointUnderToolbarButton(frameGeometry().topLeft(), buttonLeft, m_toolbar->height()),
              request);
}
