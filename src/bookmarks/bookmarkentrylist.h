#pragma once

#include "bookmarks/bookmarkentries.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;

// The bookmark entries of one menu, after its fixed entries: one entry for each of lines 1
// onwards of the bookmark lines, captioned with the line's caption.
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

    // `lines` are the bookmark lines the entries follow; `choose` runs with the line of the entry
    // chosen.
    BookmarkEntryList(QMenu* menu, BookmarkMenu kind, const QStringList& lines, Choose choose,
                      QObject* parent);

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

private:
    void bringInStep();
    void appendEntries(qsizetype fromLine);
    QString entryText(qsizetype line) const;
    void chosen(const QAction* entry) const;

    QMenu* m_menu;
    BookmarkMenu m_kind;
    const QStringList& m_lines;
    Choose m_choose;
    bool m_inStep = false;
};
