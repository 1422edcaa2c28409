#pragma once

#include <QString>

// The menus that list bookmarks. An entry carries nothing of its own: it is tied to its bookmark
// line by its position in its menu, so every command keeps the menus and the lines in step.
enum class BookmarkMenu {
    Bookmarks,   // BOOKMARKS of the menu bar, after "&Add  bookmark", "&Delete  bookmark", "-"
    TextContext, // the text view's popup, after "&Copy", "-", the two bookmark entries, "-"
    DeleteList,  // the list a delete command pops up, bookmark entries only
};

// The position of the first bookmark entry, after the menu's fixed entries.
int firstBookmarkEntry(BookmarkMenu menu);

// The bookmark line of the entry at a position, and the position of a line's entry. Line 1, the
// first bookmark, has the first bookmark entry.
int bookmarkLineOfEntry(BookmarkMenu menu, int position);
int entryOfBookmarkLine(BookmarkMenu menu, int line);

// A bookmark's caption as a menu entry text that shows it literally: "&" marks no access key and
// a tab starts no right-aligned part.
QString literalMenuText(const QString& caption);
