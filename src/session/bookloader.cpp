/*
 * Gathers a whole book into one LoadedBook and returns it only at the end, so a step that throws
 * leaves the caller with no half-filled result. The catalog row comes first because it can replace
 * the archive name, from which both the contents path and the archive path are built.
 */
#include "bookloader.h"

#include "library/booktext.h"
#include "library/catalog.h"
#include "library/contentsline.h"
#include "support/bookfiles.h"
#include "support/readerpaths.h"
#include "support/textfile.h"

namespace {

void stopWhenCancelled(const std::atomic<bool>& cancelled) {
    if (cancelled.load())
        throw LoadCancelled();
}

SharedChapters readChapters(const QString& path) {
    auto chapters = std::make_shared<Chapters>();
    chapters->lines = loadTextLines(path);
    chapters->titles.reserve(chapters->lines.size());
    // One append per line keeps titles[i] matched to lines[i]; as_const stops the loop from
    // detaching the implicitly shared list.
    for (const QString& line : std::as_const(chapters->lines))
        chapters->titles.append(chapterTitle(line));
    return chapters;
}

SharedText splitIntoLines(TextBuffer bytes) {
    auto text = std::make_shared<LineStore>();
    text->load(std::move(bytes));
    return text;
}

} // namespace

LoadedBook loadBook(const ReaderPaths& paths, const QString& title, const QString& openArchive,
                    const std::atomic<bool>& cancelled) {
    LoadedBook book;
    book.title = title;
    book.archive = openArchive;
    if (const CatalogRow* row = findBookByTitle(title)) {
        book.archive = row->archiveName;
        book.splitterPosition = row->splitterPosition;
    }
    book.chapters =
        readChapters(bookFilePath(paths.booksDirectory, book.archive, QLatin1String("txt")));
    stopWhenCancelled(cancelled);

    const QString archivePath = paths.booksDirectory + book.archive;
    FirstMember member = readFirstMember(archivePath);
    raiseArchiveError(member, archivePath);
    raiseMemberError(member, archivePath);
    // An archive error raised above wins over a cancel that came during the read.
    stopWhenCancelled(cancelled);

    // Unless the status is Extracted, text stays null.
    book.unknownMethod = member.status == ArchiveStatus::UnknownMethod;
    if (member.status == ArchiveStatus::Extracted)
        book.text = splitIntoLines(std::move(member.text));
    return book;
}
