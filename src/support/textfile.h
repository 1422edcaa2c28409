#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<QByteArray> readWholeFile(const QString& path);

// The lines of an ANSI text, split by the reader's line rules (see LineTable).
QStringList splitTextLines(const QByteArray& bytes);

// Loads a whole text file as lines; a file that cannot be read raises "Cannot open file %s".
QStringList loadTextLines(const QString& path);
