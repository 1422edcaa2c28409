#pragma once

#include "bookmarks/bookmarkcommands.h"
#include "mainwindow/mainwindow.h"
#include "support/programdirectory.h"

#include <memory>

class BookCommands;
class QMenu;
class QToolButton;
class QTreeWidget;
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
    const ReaderState& state() const { return window->state(); }

    // Opens a catalog book as its entry does; a failing step ends the opening and its message is
    // shown. Returns whether every step ran.
    bool open(const QString& archive);

    ProgramDirectory program;
    std::unique_ptr<MainWindow> window;
    QWidget* toolbar = nullptr;
    QToolButton* deleteBookmarkButton = nullptr;
    QTreeWidget* chapterTree = nullptr;
    TextView* textView = nullptr;
    QMenu* bookmarksMenu = nullptr;
    QMenu* textContextMenu = nullptr;
    QMenu* deleteBookmarkMenu = nullptr;
    BookmarkCommands* bookmarks = nullptr;
    BookCommands* bookCommands = nullptr;
};
