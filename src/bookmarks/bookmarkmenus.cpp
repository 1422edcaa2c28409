// The menus that list the bookmark lines: BOOKMARKS, the text view's popup and the delete list.
#include "bookmarkcommands.h"
#include "bookmarks/bookmarkentrylist.h"
#include "textview/textview.h"
#include "ui/errorreport.h"

#include <QMenu>

// Has to run before entryLists or rebuildBookmarkMenus, since the three pointers are null until
// then. Each list gets this object as its parent, which deletes it.
void BookmarkCommands::createEntryLists() {
    const auto goTo = [this](int line) { runHandler([this, line] { goToBookmark(line); }); };
    const auto remove = [this](int line) { runHandler([this, line] { deleteBookmark(line); }); };
    const QStringList& lines = m_bookmarkLines;
    m_bookmarksEntries =
        new BookmarkEntryList(m_controls.bookmarksMenu, BookmarkMenu::Bookmarks, lines, goTo, this);
    m_textContextEntries = new BookmarkEntryList(m_controls.textContextMenu,
                                                 BookmarkMenu::TextContext, lines, goTo, this);
    // Choosing an entry here removes its line, while the other two menus move the caret to it.
    m_deleteListEntries = new BookmarkEntryList(m_controls.deleteBookmarkMenu,
                                                BookmarkMenu::DeleteList, lines, remove, this);
}

QList<BookmarkEntryList*> BookmarkCommands::entryLists() const {
    return {m_bookmarksEntries, m_textContextEntries, m_deleteListEntries};
}

// A list whose menu is hidden only notes that it is stale, so several changes in a row cost one
// refill when the menu next shows.
void BookmarkCommands::rebuildBookmarkMenus() {
    for (BookmarkEntryList* list : entryLists())
        list->linesReplaced();
}

// The delete list is brought in step as it is about to show.
void BookmarkCommands::chooseBookmarkToDelete(DeleteOrigin origin, PopupRequest request) {
    openPopup(*m_controls.deleteBookmarkMenu, deleteListPoint(origin), request);
}

QPoint BookmarkCommands::deleteListPoint(DeleteOrigin origin) const {
    // frameGeometry includes the title bar and borders, so both points are reckoned from the
    // window's outer corner.
    const QPoint corner = m_controls.window->frameGeometry().topLeft();
    if (origin == DeleteOrigin::Toolbar)
        return deleteListPointNearButton(corner, m_controls.deleteBookmarkButton->x(),
                                         m_controls.toolbar->height());
    return deleteListPointOverText(corner, m_controls.textView->size());
}
