/*
 * Moves side files between disk and lists of strings. Loading reads the bytes under a size limit,
 * finds the lines with a LineTable and decodes them one by one; saving encodes and joins the lines
 * in memory first, then hands the whole to replaceFileContents. Reading reports failure as an
 * empty optional, which loadTextLines turns into a ReaderError.
 */
#include "textfile.h"

#include "ansi.h"
#include "filereplace.h"
#include "linetable.h"
#include "posixfile.h"
#include "readererror.h"

#include <QFileInfo>
#include <fcntl.h>

namespace {

// Without O_NONBLOCK, opening a pipe waits for a writer, for ever when none comes.
PosixFile openSideFile(const QString& path) {
    return PosixFile(path, O_RDONLY | O_NONBLOCK);
}

bool isReadableSideFile(const PosixFile& file) {
    // Asking the open descriptor, not the path, tests the very file that will be read, even if the
    // path is given to another one meanwhile.
    const std::optional<struct stat> status = file.status();
    return status && S_ISREG(status->st_mode) && status->st_size <= kLargestSideFile;
}

} // namespace

std::optional<QByteArray> readWholeFile(const QString& path) {
    PosixFile file = openSideFile(path);
    if (!file.isOpen() || !isReadableSideFile(file))
        return std::nullopt;
    // The file may still grow while it is read.
    std::optional<QByteArray> bytes = file.readAll(kLargestSideFile);
    // A failed close discards the bytes, even when reading them went well.
    if (!file.close())
        return std::nullopt;
    return bytes;
}

bool isUnreadableSideFile(const QString& path) {
    // A missing file, or a link that leads nowhere, does not count as unreadable.
    if (!QFileInfo::exists(path))
        return false;
    const PosixFile file = openSideFile(path);
    return !file.isOpen() || !isReadableSideFile(file);
}

QStringList splitTextLines(const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const LineTable table = LineTable::scan(text);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(table.count()));
    // The bytes "a", CR LF, "b", CR LF give two lines, with no empty third one; empty bytes give
    // an empty list.
    for (std::size_t i = 0; i < table.count(); ++i)
        lines.append(ansi::decode(table.line(text, i)));
    return lines;
}

QStringList loadTextLines(const QString& path) {
    const auto bytes = readWholeFile(path);
    if (!bytes)
        throw ReaderError::cannotOpenFile(path);
    return splitTextLines(*bytes);
}

QByteArray joinTextLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += ansi::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

void saveTextLines(const QString& path, const QStringList& lines, MissingDirectory missing) {
    switch (replaceFileContents(path, joinTextLines(lines), LockedDirectory::Refuse, missing)) {
    case ReplaceOutcome::Replaced:
        return;
    case ReplaceOutcome::Unconfirmed:
        // Derived from ReaderError, so a handler that treats this case apart must stand before one
        // for ReaderError.
        throw UnconfirmedSaveError(path);
    case ReplaceOutcome::Failed:
        break;
    }
    throw ReaderError::cannotCreateFile(path);
}
