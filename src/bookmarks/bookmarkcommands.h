#pragma once

#include "ui/popupopening.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <optional>

class BookmarkEntryList;
class QMenu;
class QWidget;
class TextView;
struct ReaderState;

// The controls the bookmark commands work on; the main window builds them.
struct BookmarkControls {
    TextView* textView = nullptr;
    QMenu* bookmarksMenu = nullptr;      // fixed entries "&Add  bookmark", "&Delete  bookmark", "-"
    QMenu* textContextMenu = nullptr;    // fixed entries "&Copy", "-", the two bookmark ones, "-"
    QMenu* deleteBookmarkMenu = nullptr; // empty; filled by the delete commands
    QWidget* window = nullptr;           // parent of the input box; its corner places the list
    QWidget* toolbar = nullptr;
    QWidget* deleteBookmarkButton = nullptr; // a button of the toolbar
};

// Where a delete command was chosen.
enum class DeleteOrigin {
    Toolbar,     // the toolbar button or "&Delete  bookmark" of BOOKMARKS
    TextContext, // "&Delete  bookmark" of the text view's popup
};

// The reading position and the bookmarks of the open book: its bookmark file, the lines it holds
// and the menus that list them. Whenever the lines change, the menus follow them.
//
// The bookmark lines are only ever written into the file of the book they were read for. When an
// opening fails after the current archive has changed, the lines still belong to the book that
// was left (or, once loading has begun, to none); until an opening loads the lines of the current
// archive, saving the position writes nothing and adding a bookmark does nothing, as before any
// book was opened.
class BookmarkCommands : public QObject {
    Q_OBJECT
public:
    BookmarkCommands(const ReaderState& state, const BookmarkControls& controls,
                     QObject* parent = nullptr);

    // The lines read from the bookmark file and changed since; the menus list them from line 1 on.
    const QStringList& bookmarkLines() const { return m_bookmarkLines; }

    // Writes the lines into the open book's bookmark file with every position line set to the
    // top line. Does nothing while no book is open. Raises "Cannot create file %s" when the
    // file cannot be written, which then stays as it was.
    void savePosition();
    // Puts the caret on line 0 of the text still shown, before another book's text comes in.
    void resetView();
    // Cuts the lines to the position line, then reads the current archive's bookmark file when
    // there is one and brings each remembered line into view in turn. Only a position line is
    // carried into a book without a file: when line 0 is a bookmark, the book starts from ";0".
    // Also when reading fails, the menus list the lines that are left.
    void loadPosition();

    // Asks for a name and adds a bookmark at the top line, writing the file whole (the position
    // line as it stands; an empty list first gets one, so that the bookmark is listed). When the
    // write fails nothing is added: the lines, the menus and the file stay as they were.
    void addBookmark();
    // Pops up the delete list, which lists the lines as they are.
    void chooseBookmarkToDelete(DeleteOrigin origin, PopupRequest request = PopupRequest::ByMouse);
    // Puts the caret on the line that bookmark line `line` names, scrolling as little as shows
    // it. A bookmark line that no longer exists does nothing; a number that is not an integer
    // raises its error.
    void goToBookmark(int line);
    // Removes bookmark line `line` and its entries from BOOKMARKS and the text view's popup,
    // writing nothing. A line that no longer exists does nothing.
    void deleteBookmark(int line);

private:
    bool holdsOpenBook() const;
    QString bookmarkFilePath() const;
    std::optional<QString> askBookmarkText() const;
    QPoint deleteListPoint(DeleteOrigin origin) const;
    void createEntryLists();
    QList<BookmarkEntryList*> entryLists() const;
    // Any line may have changed: every menu lists the lines anew before it next shows.
    void rebuildBookmarkMenus();

    const ReaderState& m_state;
    BookmarkControls m_controls;
    QStringList m_bookmarkLines{QStringLiteral(";0")};
    // The archive whose bookmark file the lines hold; empty while they belong to no book.
    QString m_linesArchive;
    BookmarkEntryList* m_bookmarksEntries = nullptr;
    BookmarkEntryList* m_textContextEntries = nullptr;
    BookmarkEntryList* m_deleteListEntries = nullptr;
};
