#pragma once

#include <QString>
#include <QStringList>

// The caption of the book entry for each line of the files list whose archive is present in the
// books directory, in list order: the catalog title, or an empty caption for an archive the
// catalog does not know. Only a regular file counts as present.
QStringList bookEntryCaptions(const QStringList& filesList, const QString& booksDirectory);
