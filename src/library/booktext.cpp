/*
 * Maps archive statuses to exceptions in two steps; a status that neither step names passes
 * silently.
 */
#include "booktext.h"

#include "support/readererror.h"

void raiseArchiveError(const FirstMember& member, const QString& archivePath) {
    switch (member.status) {
    case ArchiveStatus::CannotOpen:
        throw ReaderError::cannotOpenFile(archivePath);
    case ArchiveStatus::Incomplete:
        throw ReaderError(QStringLiteral("Incomplete Zip File"));
    case ArchiveStatus::Invalid:
        throw ReaderError(QStringLiteral("Not a valid zip file!"));
    case ArchiveStatus::NoMembers:
        // Gives "Index 0 is out of range", the first member being the one wanted.
        throw ReaderError(QStringLiteral("Index %1 is out of range").arg(0));
    // TooLarge also passes here and is left to raiseMemberError.
    default:
        break;
    }
}

void raiseMemberError(const FirstMember& member, const QString& archivePath) {
    if (member.status == ArchiveStatus::TooLarge)
        throw ReaderError(QStringLiteral("The book in %1 is too large to open").arg(archivePath));
}
