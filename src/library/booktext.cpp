#include "booktext.h"

#include "support/readererror.h"

#include <QMessageBox>

void raiseArchiveError(const FirstMember& member, const QString& archivePath) {
    switch (member.status) {
    case ArchiveStatus::CannotOpen:
        throw ReaderError::cannotOpenFile(archivePath);
    case ArchiveStatus::Incomplete:
        throw ReaderError(QStringLiteral("Incomplete Zip File"));
    case ArchiveStatus::Invalid:
        throw ReaderError(QStringLiteral("Not a valid zip file!"));
    case ArchiveStatus::NoMembers:
        throw ReaderError(QStringLiteral("Index %1 is out of range").arg(0));
    default:
        break;
    }
}

std::optional<TextBuffer> takeBookText(FirstMember& member, const QString& archivePath,
                                       QWidget* dialogParent) {
    switch (member.status) {
    case ArchiveStatus::Extracted:
        return std::move(member.text);
    case ArchiveStatus::TooLarge:
        throw ReaderError(QStringLiteral("The book in %1 is too large to open").arg(archivePath));
    case ArchiveStatus::UnknownMethod: {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zip Error"),
                        QStringLiteral("Unknown Compression Method"), QMessageBox::Ok,
                        dialogParent);
        box.exec();
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}
