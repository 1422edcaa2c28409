/*
 * Joins the book's title to the application's with a spaced em dash, which an empty book title
 * leaves out.
 */
#include "windowtitle.h"

#include "support/apptitle.h"

#include <QWidget>

QString mainWindowTitle(const QString& bookTitle) {
    if (bookTitle.isEmpty())
        return applicationTitle();
    return bookTitle + QStringLiteral(" \u2014 ") + applicationTitle();
}

void showBookTitle(QWidget& window, const QString& bookTitle) {
    window.setWindowTitle(mainWindowTitle(bookTitle));
}
