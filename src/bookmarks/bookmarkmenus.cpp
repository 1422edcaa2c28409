// The menus that list the bookmark lines: BOOKMARKS, the text view's popup and the delete list.
#include "bookmarkcommands.h"
#include "bookmarks/bookmarklines.h"
#include "support/readerstate.h"
#include "textview/textview.h"
#include "ui/errorreport.h"

#include <QMenu>
#include <algorithm>

QMenu* BookmarkCommands::menu(BookmarkMenu which) const {
    switch (which) {
    case BookmarkMenu::Bookmarks:
        return m_controls.bookmarksMenu;
    case BookmarkMenu::TextContext:
        return m_controls.textContextMenu;
    case BookmarkMenu::DeleteList:
        break;
    }
    return m_controls.deleteBookmarkMenu;
}

void BookmarkCommands::rebuildBookmarkMenus() {
    refillMenu(BookmarkMenu::Bookmarks);
    refillMenu(BookmarkMenu::TextContext);
}

void BookmarkCommands::chooseBookmarkToDelete(DeleteOrigin origin) {
    if (origin == DeleteOrigin::Toolbar)
        refillMenu(BookmarkMenu::Bookmarks);
    refillMenu(BookmarkMenu::DeleteList);
    m_controls.deleteBookmarkMenu->popup(deleteListPoint(origin));
}

QPoint BookmarkCommands::deleteListPoint(DeleteOrigin origin) const {
    const QPoint corner = m_controls.window->frameGeometry().topLeft();
    if (origin == DeleteOrigin::Toolbar)
        return deleteListPointNearButton(corner, m_controls.deleteBookmarkButton->x(),
                                         m_controls.toolbar->height());
    return deleteListPointOverText(corner, m_controls.textView->size());
}

// Replaces the menu's bookmark entries by one entry per bookmark line. An entry finds its line
// from its position when it is chosen, so entries removed before it move it up a line.
void BookmarkCommands::refillMenu(BookmarkMenu which) {
    QMenu* target = menu(which);
    const QList<QAction*> entries = target->actions();
    qDeleteAll(entries.begin() + std::min<qsizetype>(firstBookmarkEntry(which), entries.size()),
               entries.end());

    const auto command = which == BookmarkMenu::DeleteList ? &BookmarkCommands::deleteBookmark
                                                           : &BookmarkCommands::goToBookmark;
    const QStringList& lines = m_state.bookmarkLines;
    for (qsizetype line = 1; line < lines.size(); ++line) {
        QAction* entry = target->addAction(literalMenuText(bookmarkCaption(lines[line])));
        connect(entry, &QAction::triggered, this, [this, which, target, entry, command] {
            const int chosen =
                bookmarkLineOfEntry(which, static_cast<int>(target->actions().indexOf(entry)));
            runHandler([this, command, chosen] { (this->*command)(chosen); });
        });
    }
}

void BookmarkCommands::removeEntry(BookmarkMenu which, int line) {
    const QList<QAction*> entries = menu(which)->actions();
    const int position = entryOfBookmarkLine(which, line);
    if (position < entries.size())
        delete entries[position];
}
