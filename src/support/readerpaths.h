#pragma once

#include "support/filereplace.h"

#include <QString>

// Where the reader reads its books and help and keeps the user's files, in one of two layouts.
//
// Portable: everything lies in the program directory, the directory of the executable: the
// books directory "books/" (archives, files list, contents files and bookmark files), the help
// file, the help viewer and brindlow.ini.
//
// Installed (<prefix>/bin/brindlow, as a package puts it): the books and the help file are
// read-only in <prefix>/share/brindlow, the help viewer is in <prefix>/libexec/brindlow, and what
// the user writes lives in the XDG directories: brindlow.ini in $XDG_CONFIG_HOME/brindlow/, the
// bookmark files in $XDG_DATA_HOME/brindlow/books/. These folders are made at the first write.
//
// Directories end with "/".
struct ReaderPaths {
    // The layout of a program whose executable lies in programDirectory: installed when the
    // folder <programDirectory>/../share/brindlow exists, portable otherwise.
    static ReaderPaths find(const QString& programDirectory);
    static ReaderPaths portable(const QString& programDirectory);
    // The installed layout under prefix, with the user's directories from the environment.
    static ReaderPaths installed(const QString& prefix);

    // The archives, the files list and the contents files.
    QString booksDirectory;
    QString filesList() const { return booksDirectory + QStringLiteral("files.txt"); }
    // The bookmark files, read and written.
    QString bookmarkDirectory;
    QString settingsFile;
    QString helpFile;
    QString helpViewer;
    // Whether a write makes the missing folders of the user's files.
    MissingDirectory missingDirectory = MissingDirectory::Refuse;
};
