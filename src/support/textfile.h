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

// Replaces the whole content of a file, or creates it. The bytes go to a temporary file beside it,
// which then takes its place, so a crash or a full disk never leaves a partial file. A file or a
// directory that no one may write counts as read-only even for the superuser, because taking the
// place of a file would get round its mode. Returns false when nothing was written; the file is
// then as it was.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

// Lines as an ANSI text with CR LF after every line, the last one included.
QByteArray joinTextLines(const QStringList& lines);

// Writes lines as a whole text file; a file that cannot be written raises "Cannot create file %s".
void saveTextLines(const QString& path, const QStringList& lines);
