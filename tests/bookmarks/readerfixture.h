#pragma once

#include "bookmarks/bookmarkcommands.h"
#include "library/bookcommands.h"
#include "library/chaptercommands.h"
#include "support/programdirectory.h"
#include "support/readerstate.h"

#include <QWidget>

class PaneSplitter;
class QFrame;
class QMenu;
class QToolButton;
class QTreeWidget;
class TextView;

// The reader without its main window: a temporary program directory with real books, the
// controls that the book, chapter and bookmark commands work on (the menus with their fixed
// entries), and those commands.
class ReaderFixture {
public:
    // The text view shows exactly `wholeLines` whole lines.
    explicit ReaderFixture(int wholeLines = 10);
    ~ReaderFixture();

    QString books() const { return program.books(); }
    // A book of numbered lines ("line 0", "line 1", ...) and its contents file, whose one
    // chapter is titled with the archive name.
    void writeBook(const QString& archive, int lineCount) const;

    // Opens a catalog book through its entry's command; a failing step ends the opening and its
    // message is shown. Returns whether every step ran.
    bool open(const QString& archive);

    ProgramDirectory program;
    ReaderState state;
    QWidget window;
    QFrame* toolbar;
    QToolButton* deleteBookmarkButton;
    PaneSplitter* splitter;
    QTreeWidget* chapterTree;
    TextView* textView;
    QMenu* bookmarksMenu;
    QMenu* textContextMenu;
    QMenu* deleteBookmarkMenu;
    ChapterCommands chapters;
    BookmarkCommands bookmarks;
    BookCommands bookCommands;
};
