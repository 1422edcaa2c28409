#pragma once

#include <QMainWindow>
#include <functional>

class AppearanceCommands;
class BookCommands;
class BookmarkCommands;
class ChapterCommands;
class FindCommands;
class HelpCommands;
class PaneSplitter;
class Preferences;
class PrintCommands;
class QAction;
class QFrame;
class QMenu;
class QTimer;
class QToolButton;
class QTreeView;
class ReadingSession;
class TaskGate;
class TextView;
class ToolbarPanel;
enum class PopupRequest;

// The reader's one main window. It owns the reading session and the task gate, builds the
// controls, menus and toolbar, makes the views follow the session, places the popups, and
// connects every action to the command of its subsystem through the gate; the work itself is done
// there.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // programDirectory is where the executable lies; the layout found there (see ReaderPaths)
    // says where the books and the user's files are.
    explicit MainWindow(const QString& programDirectory, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up steps that can fail, run once before the window is shown. A failure is
    // reported and ends the steps; the window starts all the same.
    void start();

    const ReadingSession& session() const { return *m_session; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using Command = std::function<void()>;
    // Where a delete command was chosen.
    enum class DeleteOrigin { Toolbar, TextContext };

    void createLayout();
    void createToolbar();
    void createActions();
    void createMenus();
    void createPopupMenus();
    void createCommands();
    void followSession();
    QAction* createAction(const QString& name, const QString& caption, const Command& command);
    QAction* createCheckMarkAction(const QString& name, const QString& caption,
                                   const Command& command);
    void placeRestoredWindow();
    void showBooksPopup(PopupRequest request);
    void showDeleteList(DeleteOrigin origin, PopupRequest request);
    void showColorsMenu(PopupRequest request);

    ReadingSession* m_session = nullptr;
    TaskGate* m_gate = nullptr;
    bool m_firstActivation = true;
    bool m_restoredPlaced = false;

    QMenu* m_fileMenu = nullptr;
    QMenu* m_searchMenu = nullptr;
    QMenu* m_booksMenu = nullptr;
    QMenu* m_bookmarksMenu = nullptr;
    QMenu* m_copyMenu = nullptr;
    QMenu* m_optionsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_textContextMenu = nullptr;
    QMenu* m_booksPopup = nullptr;
    QMenu* m_deleteBookmarkMenu = nullptr;
    QMenu* m_colorsMenu = nullptr;
    QMenu* m_booksButtonMenu = nullptr;

    // One action per command, shared by the menus that list it; a toolbar button triggers its
    // command's action.
    QAction* m_printAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_findAction = nullptr;
    QAction* m_searchAgainAction = nullptr;
    QAction* m_addBookmarkAction = nullptr;
    QAction* m_deleteBookmarkAction = nullptr;
    QAction* m_deleteBookmarkOverTextAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_copyOverTextAction = nullptr;
    QAction* m_fontAction = nullptr;
    QAction* m_defaultFontAction = nullptr;
    QAction* m_colorsAction = nullptr;
    QAction* m_defaultColorsAction = nullptr;
    QAction* m_showToolbarAction = nullptr;
    QAction* m_hideCaretAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_moreReadersAction = nullptr;
    QAction* m_contentsColorAction = nullptr;
    QAction* m_textColorAction = nullptr;

    ToolbarPanel* m_toolbar = nullptr;
    QToolButton* m_booksButton = nullptr;
    QToolButton* m_deleteBookmarkButton = nullptr;
    QToolButton* m_colorsButton = nullptr;
    QFrame* m_statusBar = nullptr;
    PaneSplitter* m_splitter = nullptr;
    QTreeView* m_chapterTree = nullptr;
    TextView* m_textView = nullptr;
    QTimer* m_booksPopupTimer = nullptr;

    ChapterCommands* m_chapters = nullptr;
    BookmarkCommands* m_bookmarks = nullptr;
    BookCommands* m_books = nullptr;
    HelpCommands* m_help = nullptr;
    Preferences* m_preferences = nullptr;
    AppearanceCommands* m_appearance = nullptr;
    PrintCommands* m_print = nullptr;
    FindCommands* m_find = nullptr;
};
