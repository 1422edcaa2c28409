/*
 * Converts between an entry's position in a menu and its bookmark line through one offset per
 * menu, and escapes captions for display.
 */
#include "bookmarkentries.h"

int firstBookmarkEntry(BookmarkMenu menu) {
    switch (menu) {
    case BookmarkMenu::Bookmarks:
        return 3;
    case BookmarkMenu::TextContext:
        return 5;
    case BookmarkMenu::DeleteList:
        break;
    }
    return 0;
}

int bookmarkLineOfEntry(BookmarkMenu menu, int position) {
    return position - firstBookmarkEntry(menu) + 1;
}

int entryOfBookmarkLine(BookmarkMenu menu, int line) {
    return line - 1 + firstBookmarkEntry(menu);
}

QString literalMenuText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}
