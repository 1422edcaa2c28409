#pragma once

#include <QString>

// A book's contents and bookmark files lie beside its archive and share its base name: the
// archive name up to and including its first ".". A name without "." has an empty base name, so
// an empty archive name gives the bare extension ("txt", "bmk").
inline QString bookBaseName(const QString& archiveName) {
    return archiveName.left(archiveName.indexOf(QLatin1Char('.')) + 1);
}

inline QString bookFilePath(const QString& booksDirectory, const QString& archiveName,
                            QLatin1String extension) {
    return booksDirectory + bookBaseName(archiveName) + extension;
}
