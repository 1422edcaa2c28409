#pragma once

#include "support/readerpaths.h"

#include <QString>

// What several of the reader's commands read. The main window owns the one instance; opening a
// book writes it, and the other commands get it as a const reference.
struct ReaderState {
    // Where the books, the help and the user's files lie.
    ReaderPaths paths;
    // The archive name of the open book (for example "galva.zip"); empty until a book is opened.
    QString currentArchive;
    // False until the first complete opening of a book.
    bool bookOpened = false;
};
