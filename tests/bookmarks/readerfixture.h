#pragma once

#include "bookmarks/bookmarkcommands.h"
#include "mainwindow/mainwindow.h"
#include "session/readingsession.h"
#include "support/programdirectory.h"

#include <memory>

class BookCommands;
class QMenu;
class QToolButton;
class QTreeView;
class TaskGate;
class TextView;

// The reader as it starts, on a temporary program directory whose books are real archives of
// numbered lines ("line 0", "line 1", ...), each with a contents file whose one chapter is titled
// with the archive name. Holds the window's controls and commands that the tests work with.
class ReaderFixture {
public:
    // The files list names the archives; the text view shows exactly `wholeLines` whole lines.
    ReaderFixture(const QStringList& archives, int lineCount, int wholeLines);
    ~ReaderFixture();

    QString books() const { return program.books(); }
    const ReadingSession& session() const { return window->session(); }

    // Opens a catalog book as its entry does and waits until the opening has ended; a failing
    // step ends the opening and its message is shown. Returns whether every step ran.
    bool open(const QString& archive);
    // Chooses "&Delete  bookmark" of BOOKMARKS or of the text view's popup.
    void chooseDeleteFromBookmarksMenu();
    void chooseDeleteFromTextMenu();

    ProgramDirectory program;
    std::unique_ptr<MainWindow> window;
    QWidget* toolbar = nullptr;
    QToolButton* deleteBookmarkButton = nullptr;
    QTreeView* chapterTree = nullptr;
    TextView* textView = nullptr;
    QMenu* bookmarksMenu = nullptr;
    QMenu* textContextMenu = nullptr;
    QMenu* deleteBookmarkMenu = nullptr;
    BookmarkCommands* bookmarks = nullptr;
    BookCommands* bookCommands = nullptr;
    TaskGate* gate = nullptr;
};
