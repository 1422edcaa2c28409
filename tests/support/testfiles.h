#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <optional>

// Whole files for fixtures: written byte for byte (a file that cannot be written fails the
// test), and read back, or nothing when there is no readable file (never a pipe: opening one waits
// for a writer).
void writeTestFile(const QString& path, const QByteArray& bytes);
std::optional<QByteArray> testFileBytes(const QString& path);

// What may stand where a side file is expected, and cannot be read as one: reading it would
// never end, wait for ever, or take all the memory.
enum class UnreadableFile {
    LinkToDevZero, // as a book pack unpacked with unzip may carry
    Pipe,
    Directory,
    PastTheLimit, // a regular file one byte larger than the side files' limit
};
Q_DECLARE_METATYPE(UnreadableFile)
void makeUnreadableFile(const QString& path, UnreadableFile kind);

// The rows of a test over every kind of unreadable file, in a column "kind".
void addUnreadableFileRows();

// What a path names (a link or not, a regular file or not, its size and last change): equal
// before and after an operation that left the file alone. Never reads the file, which may be a
// pipe or a device.
QString fileState(const QString& path);

// Numbered text lines of one fill character, CR LF after each, cut to exactly `size` bytes:
// contents of a known size whose every part differs from another fill's.
QByteArray numberedLines(char fill, int size);
