#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Whole files for fixtures: written byte for byte (a file that cannot be written fails the
// test), and read back, or nothing when there is no readable file.
void writeTestFile(const QString& path, const QByteArray& bytes);
std::optional<QByteArray> testFileBytes(const QString& path);

// Numbered text lines of one fill character, CR LF after each, cut to exactly `size` bytes:
// contents of a known size whose every part differs from another fill's.
QByteArray numberedLines(char fill, int size);
