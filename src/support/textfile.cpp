#include "textfile.h"

#include "ansi.h"
#include "linetable.h"
#include "readererror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Writable by this user, and by anyone at all: a mode without write bits keeps even the superuser
// out, as a read-only attribute would.
bool isWritable(const QFileInfo& info) {
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

} // namespace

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

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (!isWritable(QFileInfo(target.absolutePath())))
        return false;
    if (target.exists() && !isWritable(target))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write makes the commit fail too, and the temporary file is removed.
    file.write(bytes);
    return file.commit();
}

QByteArray joinTextLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += ansi::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

void saveTextLines(const QString& path, const QStringList& lines) {
    if (!writeWholeFile(path, joinTextLines(lines)))
        throw ReaderError::cannotCreateFile(path);
}
