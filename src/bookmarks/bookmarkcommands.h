#pragma once

#include <QObject>
#include <optional>

class BookmarkEntryList;
class QMenu;
class QWidget;
class ReadingSession;
class TaskGate;
class TextView;

// The controls the bookmark commands work on; the main window builds them.
struct BookmarkControls {
    TextView* textView = nullptr;
    QMenu* bookmarksMenu = nullptr;      // fixed entries "&Add  bookmark", "&Delete  bookmark", "-"
    QMenu* textContextMenu = nullptr;    // fixed entries "&Copy", "-", the two bookmark ones, "-"
    QMenu* deleteBookmarkMenu = nullptr; // empty; lists the bookmarks to delete
    QWidget* window = nullptr;           // parent of the input box
};

// The reading position and the bookmarks of the open book, kept by the reading session; the
// three menus that list the bookmark lines follow the session's changes.
class BookmarkCommands : public QObject {
    Q_OBJECT
public:
    BookmarkCommands(ReadingSession& session, TaskGate& gate, const BookmarkControls& controls,
                     QObject* parent = nullptr);

    // Writes the open book's position, the text view's top line, into its bookmark file (see
    // ReadingSession::savePosition).
    void savePosition();
    // Asks for a name and adds a bookmark at the top line. Does nothing while no book is open;
    // reports the bookmark file when it could not be read. A name that is empty or holds ";" is
    // refused with its message.
    void addBookmark();
    // Puts the caret on the line that bookmark line `line` names, scrolling as little as shows
    // it. A bookmark line that no longer exists does nothing; a number that is not an integer
    // raises its error.
    void goToBookmark(int line);
    // Removes bookmark line `line` and its entries from the menus, writing nothing.
    void deleteBookmark(int line);

private:
    std::optional<QString> askBookmarkText() const;
    void createEntryLists();

    ReadingSession& m_session;
    TaskGate& m_gate;
    BookmarkControls m_controls;
};
