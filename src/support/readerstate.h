#pragma once

#include "support/readerpaths.h"

#include <QString>
#include <QStringList>

// What the reader's commands share. The main window owns the one instance and hands it by
// reference to each subsystem's commands.
struct ReaderState {
    // Where the books, the help and the user's files lie.
    ReaderPaths paths;
    // The archive name of the open book (for example "galva.zip"); empty until a book is opened.
    QString currentArchive;
    // False until the first complete opening of a book.
    bool bookOpened = false;
    // The lines of files.txt, of the open book's contents file and of its bookmark file.
    QStringList filesList;
    QStringList chapterLines;
    QStringList bookmarkLines{QStringLiteral(";0")};
};
