#include "textfile.h"

#include "ansi.h"
#include "filereplace.h"
#include "linetable.h"
#include "readererror.h"

#include <QFile>
#include <QFileInfo>

std::optional<QByteArray> readWholeFile(const QString& path) {
    QFile file(path);
    // A directory opens on some systems; it is no text file.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QStringList splitTextLines(const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const LineTable table = LineTable::scan(text);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(table.count()));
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
    if (!replaceFileContents(path, joinTextLines(lines), LockedDirectory::Refuse, missing))
        throw ReaderError::cannotCreateFile(path);
}
