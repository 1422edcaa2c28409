#pragma once

#include "support/filereplace.h"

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

// Lines as an ANSI text with CR LF after every line, the last one included.
QByteArray joinTextLines(const QStringList& lines);

// Writes lines as a whole text file, replacing it atomically; a file that cannot be written, or
// one in a read-only directory, raises "Cannot create file %s" and stays as it was. A missing
// directory is made or refused as missing says.
void saveTextLines(const QString& path, const QStringList& lines,
                   MissingDirectory missing = MissingDirectory::Refuse);
