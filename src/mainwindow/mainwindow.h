#pragma once

#include "support/readerstate.h"

#include <QMainWindow>
#include <functional>

class AppearanceCommands;
class BookCommands;
class FindCommands;
class PrintCommands;
class BookmarkCommands;
class ChapterCommands;
class HelpCommands;
class PaneSplitter;
class QAction;
class QFrame;
class QMenu;
class QTimer;
class QToolButton;
class QTreeWidget;
class TextView;
class ToolbarPanel;
enum class PopupRequest;

// The reader's one main window. It builds the controls, menus and toolbar, owns the state that
// the commands share, and connects every action to the command of its subsystem; the work itself
// is done there.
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

    const ReaderState& state() const { return m_state; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using Command = std::function<void()>;

    void createLayout();
    void createToolbar();
    void createMenus();
    void createPopupMenus();
    void createCommands();
    QAction* addEntry(QMenu* menu, const QString& name, const QString& caption,
                      const Command& command);
    QAction* addCheckMarkEntry(QMenu* menu, const QString& name, const QString& caption,
                               const Command& command);
    void placeRestoredWindow();
    void showBooksPopup(PopupRequest request);

    ReaderState m_state;
    bool m_firstActivation = true;
    bool m_restoredPlaced = false;
    bool m_closeAfterSearch = false;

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
    QAction* m_defaultFontAction = nullptr;
    QAction* m_defaultColorsAction = nullptr;
    QAction* m_showToolbarAction = nullptr;
    QAction* m_hideCaretAction = nullptr;
    ToolbarPanel* m_toolbar = nullptr;
    QToolButton* m_booksButton = nullptr;
    QToolButton* m_deleteBookmarkButton = nullptr;
    QToolButton* m_colorsButton = nullptr;
    QFrame* m_statusBar = nullptr;
    PaneSplitter* m_splitter = nullptr;
    QTreeWidget* m_chapterTree = nullptr;
    TextView* m_textView = nullptr;
    QTimer* m_booksPopupTimer = nullptr;

    ChapterCommands* m_chapters = nullptr;
    BookmarkCommands* m_bookmarks = nullptr;
    BookCommands* m_books = nullptr;
    HelpCommands* m_help = nullptr;
    AppearanceCommands* m_appearance = nullptr;
    PrintCommands* m_print = nullptr;
    FindCommands* m_find = nullptr;
};
