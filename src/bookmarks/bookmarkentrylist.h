#pragma once

#include "bookmarks/bookmarkentries.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class ReadingSession;

// The bookmark entries of one menu, after its fixed entries: one entry for each of lines 1
// onwards of the reading session's bookmark lines, captioned with the line's caption. It follows
// the session's changes of the lines.
//
// Qt scans a menu's whole list of entries at every insertion and removal, so filling a menu of n
// entries costs it n^2. The entries are therefore brought in step only when the menu is about to
// show; once in step, a menu takes a single added or removed line as one entry added or removed,
// and when it is brought in step again, entries already there are reused with their captions
// updated.
class BookmarkEntryList : public QObject {
    Q_OBJECT
public:
    using Choose = std::function<void(int line)>;

    // `choose` runs with the line of the entry chosen.
    BookmarkEntryList(QMenu* menu, BookmarkMenu kind, const ReadingSession& session, Choose choose,
                      QObject* parent);

private:
    // Any line may have changed: the entries follow before the menu next shows (at once when it is
    // showing).
    void linesReplaced();
    // The same while one of the menu's own entries is being chosen: the entries follow before the
    // menu next shows, never at once.
    void linesReplacedByChoice();
    // Lines were added at the end.
    void linesAppended();
    // Bookmark line `line` was removed.
    void lineRemoved(int line);

    void bringInStep();
    void appendEntries(qsizetype fromLine);
    QString entryText(qsizetype line) const;
    void chosen(const QAction* entry) const;

    QMenu* m_menu;
    BookmarkMenu m_kind;
    const ReadingSession& m_session;
    Choose m_choose;
    bool m_inStep = false;
};
