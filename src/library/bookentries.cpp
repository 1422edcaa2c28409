/*
 * Filters archive names by what is on disk and pairs the rest with titles.
 */
#include "bookentries.h"

#include "catalog.h"

#include <QFileInfo>

QStringList bookEntryCaptions(const QStringList& filesList, const QString& booksDirectory) {
    QStringList captions;
    for (const QString& line : filesList) {
        // The two are joined as they stand, so one must supply the separator.
        if (!QFileInfo(booksDirectory + line).isFile())
            continue;
        const CatalogRow* row = findBookByArchiveName(line);
        captions.append(row ? row->title : QString());
    }
    return captions;
}
